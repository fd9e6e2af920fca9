#pragma once

#include "engine/ui/graphic_modifier.h"
#include "engine/ui/rect_transform.h"

namespace ovelin::engine {

/// Cuts every graphic on and below its object to the object's rectangle, which must be upright.
class Mask final : public Component, public IGraphicModifier {
public:
    void Modify(Appearance& appearance) const override;

protected:
    void OnCreate() override { _rect = RectTransform::Of(Object()); }

private:
    Handle<RectTransform> _rect;
};

} // namespace ovelin::engine
