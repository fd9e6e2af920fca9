/*
 * Gives graphics their rectangle, their test for being shown, their common fields and the colour
 * that clips animate.
 */
#include "engine/ui/graphic.h"

#include "engine/render/material.h"
#include "engine/ui/canvas.h"

namespace ovelin::engine {

RectTransform& Graphic::GetRect() const {
    // Looked up once and then kept, until the handle is empty again.
    if (!_rect) _rect = RectTransform::Of(Object());
    return *_rect;
}

bool Graphic::IsShown() const {
    const Canvas* canvas = IsRunning() ? Object().GetComponentInParent<Canvas>() : nullptr;
    return canvas && canvas->IsShown();
}

std::optional<AnimatedProperty> Graphic::FindProperty(std::string_view name) {
    if (name == "color") {
        // Both functions reach the colour through `this`, so the property must not be used after
        // the graphic is gone.
        return AnimatedProperty{[this] { return Vec4(_color.R, _color.G, _color.B, _color.A); },
                                [this](Vec4 to) {
                                    _color = {to.r, to.g, to.b, to.a};
                                }};
    }
    if (name == "alpha") return NumberProperty(_color.A);
    return {};
}

void Graphic::Fields(FieldList& fields) {
    fields.Add("Color", _color)
        .Add("CatchesPointer", CatchesPointer)
        .Add("Material", SharedMaterial);
}

} // namespace ovelin::engine
