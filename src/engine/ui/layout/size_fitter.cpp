/*
 * Resizes a rectangle to what the measurable component beside it asks for, but never below
 * MinSize.
 */
#include "engine/ui/layout/size_fitter.h"

#include <algorithm>

#include "engine/core/error.h"

namespace ovelin::engine {

EnumNames NamesOf(FittedSides /*sides*/) {
    using enum FittedSides;
    return {{Both, "Both"}, {Width, "Width"}, {Height, "Height"}};
}

void SizeFitter::Apply() {
    // Looked up at the first use, and again on each call until one is found.
    if (!_content) _content = Object().GetComponent<IMeasurable>();
    if (!_content) return;

    const Vec2 current = _rect->Size();
    // When only the height is fitted, the width is a given and text wraps at it. Otherwise the
    // limit is MaxWidth, raised to MinSize.x because the rectangle will be at least that wide.
    const float maxWidth = Fit == FittedSides::Height ? current.x : std::max(MaxWidth, MinSize.x);
    const Vec2 size = glm::max(_content->Measure(maxWidth), MinSize);
    if (Fit != FittedSides::Height && size.x != current.x) _rect->SetSize(0, size.x);
    if (Fit != FittedSides::Width && size.y != current.y) _rect->SetSize(1, size.y);
}

void SizeFitter::Fields(FieldList& fields) {
    fields.Add("Fit", Fit).Add("MinSize", MinSize).Add("MaxWidth", MaxWidth);
}

void SizeFitter::Validate() const {
    if (!Object().GetComponent<IMeasurable>()) {
        throw DataError("a SizeFitter needs a Text or a LayoutGroup on its object");
    }
}

void SizeFitter::OnCreate() {
    _rect = RectTransform::Of(Object());
}

} // namespace ovelin::engine
