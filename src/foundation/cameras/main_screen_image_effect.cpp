/*
 * Lists the effect's four values as named fields, and writes them into the material each time the
 * base class hands it out.
 */
#include "foundation/cameras/main_screen_image_effect.h"

namespace ovelin::foundation {

void MainScreenImageEffect::Fields(FieldList& fields) {
    fields.Add("Amount", Amount).Add("Clarity", Clarity);
    fields.Add("Desaturation", Desaturation).Add("Color", Color);
}

// The names differ in places: `Amount` goes to `_EffectAmount`, and `Desaturation` goes to
// `_Saturation` unconverted.
void MainScreenImageEffect::PushInputs(engine::Material& material) const {
    material.SetFloat("_Clarity", Clarity);
    material.SetFloat("_EffectAmount", Amount);
    material.SetFloat("_Saturation", Desaturation);
    material.SetColor("_Color", Color);
}

} // namespace ovelin::foundation
