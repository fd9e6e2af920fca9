#pragma once

#include <limits>

#include "engine/ui/layout/measurable.h"
#include "engine/ui/rect_transform.h"

namespace ovelin::engine {

enum class FittedSides { Both, Width, Height };

EnumNames NamesOf(FittedSides sides);

/// Sizes its rectangle, around the pivot, to the `Text` or `LayoutGroup` on the same object.
class SizeFitter final : public Component {
public:
    FittedSides Fit = FittedSides::Both;
    Vec2 MinSize{0};
    /// A text that would be wider wraps.
    float MaxWidth = std::numeric_limits<float>::max();

    /// Done in every frame's layout, children first.
    void Apply();

    void Fields(FieldList& fields) override;
    void Validate() const override;

protected:
    void OnCreate() override;

private:
    Handle<RectTransform> _rect;
    Handle<IMeasurable> _content;
};

} // namespace ovelin::engine
