#pragma once

#include "engine/ui/rect_transform.h"
#include "foundation/screens/view_data.h"

namespace ovelin::foundation {

/// The frame of a popup: it dims its whole canvas, and shields what is on it from the pointer.
class PopupContainer final : public Component {
public:
    static constexpr const char* TemplateName = "PopupContainer";

    /// Makes a frame with `view` in its middle. It goes on the canvas of the scope's parent, or
    /// else on the first that is shown on the screen; without any, or when the scope shows an
    /// overlay, it is a canvas of its own.
    static PopupContainer& Around(SceneObject& view, const ViewData& viewData);

    Handle<RectTransform> PopupContentPlaceHodler;

    void Fields(FieldList& fields) override {
        fields.Add("PopupContentPlaceHodler", PopupContentPlaceHodler);
    }

private:
    void Hold(SceneObject& view) const;
};

} // namespace ovelin::foundation
