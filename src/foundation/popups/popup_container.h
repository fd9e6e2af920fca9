#pragma once

#include "engine/ui/rect_transform.h"
#include "foundation/screens/view_data.h"

namespace ovelin::foundation {

/// The frame of a popup: it dims its whole canvas, and shields what is on it from the pointer.
class PopupContainer final : public Component {
public:
    static constexpr const char* TemplateName = "PopupContainer";

    /// Makes a frame with `view` in its middle. It goes below the scope's parent, and is a canvas
    /// of its own unless that has one, so no screen takes it along when it leaves.
    static PopupContainer& Around(SceneObject& view, const ViewData& viewData);

    Handle<RectTransform> PopupContentPlaceHodler;

    void Fields(FieldList& fields) override {
        fields.Add("PopupContentPlaceHodler", PopupContentPlaceHodler);
    }

private:
    void Hold(SceneObject& view) const;
};

} // namespace ovelin::foundation
