#pragma once

#include "foundation/cameras/image_effect.h"

namespace ovelin::foundation {

/// Veils a camera's picture in a colour, for curtains and fades.
class MainScreenImageEffect final : public ImageEffect {
public:
    MainScreenImageEffect() : ImageEffect("InGameScreenMaterial") {}

    /// How much of the picture shows through the colour, from 0 to 1.
    float Amount = 0.05f;
    /// Below 1 the colour closes in from the edges as well.
    float Clarity = 0.05f;
    /// 1 is grey.
    float Desaturation = 0;
    engine::Color Color{0.35f, 0.21f, 0.49f, 1};

    void Fields(FieldList& fields) override;

private:
    void PushInputs(engine::Material& material) const override;
};

} // namespace ovelin::foundation
