/*
 * Fades a material by tweening the alpha of its main colour from its present value to 1 or 0; red,
 * green and blue stay as they are.
 */
#include "foundation/animation/material_helper.h"

#include "foundation/tweens/tween.h"

namespace ovelin::foundation::MaterialHelper {
namespace {

Routine FadeTo(const std::shared_ptr<Material>& material, float duration, float target) {
    // The lambda holds its own shared pointer, which keeps the material alive for as long as the
    // tween keeps the lambda.
    const auto apply = [material](float alpha) { SetAlpha(*material, alpha); };
    return Tween::F::Lerp(duration, material->MainColor().A, target, apply).Iterate();
}

} // namespace

void SetAlpha(Material& material, float alpha) {
    material.SetMainColor(material.MainColor().WithAlpha(alpha));
}

Routine FadeIn(const std::shared_ptr<Material>& material, float duration) {
    return FadeTo(material, duration, 1);
}

Routine FadeOut(const std::shared_ptr<Material>& material, float duration) {
    return FadeTo(material, duration, 0);
}

} // namespace ovelin::foundation::MaterialHelper
