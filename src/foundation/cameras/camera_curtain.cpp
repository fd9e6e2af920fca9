/*
 * Fades a camera's picture towards a dark colour and back. Both requests go through one function,
 * which records the wanted state, switches swiping at once and starts a coroutine. That coroutine
 * waits for the one before it, so quick requests form a chain and none is cut short by the next.
 */
#include "foundation/cameras/camera_curtain.h"

#include "foundation/async/global_runner.h"
#include "foundation/async/multiple_enumerators.h"
#include "foundation/cameras/camera_swipe_controller.h"
#include "foundation/cameras/main_screen_image_effect.h"
#include "foundation/tweens/tween.h"

namespace ovelin::foundation {
namespace {

using Effect = MainScreenImageEffect;

Routine Slide(const Handle<Effect>& effect, float Effect::*input, float from, float to,
              float duration) {
    // The effect may be destroyed while the tween runs, so the handle is tested at each step.
    const auto update = [effect, input](float value) {
        if (effect) (*effect).*input = value;
    };
    return Tween::F::Lerp(duration, from, to, update).Iterate();
}

} // namespace

void CameraCurtain::Set() {
    Request(true);
}

void CameraCurtain::Unset() {
    // Makes a repeated `Unset`, or a `Dispose` after it, do nothing.
    if (_isSet) Request(false);
}

void CameraCurtain::Request(bool isSet) {
    _isSet = isSet;
    if (!_camera) return;
    if (auto* swiper = _camera->Object().GetComponent<CameraSwipeController>()) {
        swiper->SetEnabled(!isSet);
    }
    // The old handle is passed on before the new one replaces it; this links the chain.
    _lastAnimation = StartCoroutineGlobal(Animate(_lastAnimation, isSet));
}

Routine CameraCurtain::Animate(RoutineHandle previous, bool isSet) {
    WAIT(previous);
    // Tested again, because the camera may have gone during the wait.
    if (!_camera) co_return;
    const Handle<Effect> effect = _camera->Object().RequireComponent<Effect>();
    effect->Color = TargetColor;

    if (isSet) {
        effect->SetEnabled(true);
        WAIT(MultipleEnumerators::WhenAllParams(
            Slide(effect, &Effect::Amount, 1, TargetAmount, AnimationDuration),
            Slide(effect, &Effect::Clarity, 1, TargetClarity, AnimationDuration / 2)));
    } else {
        WAIT(MultipleEnumerators::WhenAllParams(
            Slide(effect, &Effect::Amount, TargetAmount, 1, AnimationDuration),
            Slide(effect, &Effect::Clarity, TargetClarity, 1, AnimationDuration)));
        // Both inputs are back at 1 by now, so switching the effect off does not make the picture
        // jump.
        if (effect) effect->SetEnabled(false);
    }
}

} // namespace ovelin::foundation
