/*
 * Builds tweens of numbers and vectors, which all go through `F::Ease`, where the enumerator
 * becomes a curve function.
 */
#include "foundation/tweens/tween.h"

#include <utility>

#include "engine/core/error.h"

namespace ovelin::foundation {

template class TweenIterator<float>;

TweenIterator<> Tween::F::Lerp(float duration, float from, float to,
                               std::function<void(float)> updateAction) {
    return Ease(duration, from, to, EasingFunction::Ease::Linear, std::move(updateAction));
}

TweenIterator<> Tween::F::Ease(float duration, float from, float to, EasingFunction::Ease ease,
                               std::function<void(float)> updateAction) {
    const EasingFunction::Function curve = EasingFunction::GetEasingFunction(ease);
    // Checked before the iterator is built, so a bad value fails in this call and not in a later
    // frame.
    if (!curve) throw ArgumentOutOfRangeError("ease");
    return {duration, from, to, curve, std::move(updateAction)};
}

TweenIterator<> Tween::V::Ease(float duration, Vec3 from, Vec3 to, EasingFunction::Ease ease,
                               std::function<void(Vec3)> updateAction) {
    // Tweens a number from 0 to 1 and mixes the vectors by it; an eased 1.1 is cut to 1 and gives
    // `to`.
    return F::Ease(duration, 0, 1, ease, [from, to, update = std::move(updateAction)](float eased) {
        update(glm::mix(from, to, Clamp01(eased)));
    });
}

} // namespace ovelin::foundation
