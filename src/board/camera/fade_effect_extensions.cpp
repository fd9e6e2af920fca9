/*
 * Fades and desaturates a camera's picture by moving the fields of its image effect a little at
 * each step of a tween. The public functions find the effect at once and pass its handle to a
 * coroutine, so the reference to the camera is not needed once they return. An `Amount` and
 * `Clarity` of 1 give the clear picture and 0 the colour alone. The effect can be destroyed during
 * a wait, so its handle is tested again before each use.
 */
#include "board/camera/fade_effect_extensions.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/async/disposable.h"
#include "foundation/cameras/camera_handles.h"
#include "foundation/cameras/main_screen_image_effect.h"
#include "foundation/cameras/transition_image_effect.h"
#include "foundation/tweens/tween.h"

namespace ovelin::board {
namespace {

using namespace foundation;
using ScreenEffect = Handle<MainScreenImageEffect>;

template <class Effect = MainScreenImageEffect>
Handle<Effect> EffectOf(const ICamera& camera) {
    return camera.Camera() ? camera.Camera()->Object().GetComponent<Effect>() : nullptr;
}

template <class Effect>
DisposablePtr WithColor(Handle<Effect> effect, Color color) {
    if (!effect) return Disposable<>::Empty();
    // The colour changes now, and disposing puts back the one found here. Nested changes must
    // therefore be disposed in reverse order: if red is set over black and then blue over red,
    // disposing the first before the second leaves red.
    return MakeDisposable([effect, previous = std::exchange(effect->Color, color)] {
        if (effect) effect->Color = previous;
    });
}

/// `show` is called only while the effect exists.
Routine Animate(ScreenEffect effect, float duration, std::function<void(float)> show) {
    const auto showIfAlive = [effect, show](float progress) {
        if (effect) show(progress);
    };
    WAIT(Tween::F::Ease(duration, 0, 1, Ease::EaseOutSine, showIfAlive).Iterate());
}

Routine FadeTo(ScreenEffect effect, float duration, float to) {
    if (!effect) co_return;
    effect->SetEnabled(true);
    // Starts at 1 whatever the effect showed before, so a half-faded picture jumps to clear first.
    // With `to` at 0.2, the value halfway through the easing is 0.6.
    const auto show = [effect, to](float t) {
        effect->Amount = effect->Clarity = Lerp(1.0f, to, t);
    };
    WAIT(Animate(effect, duration, show));
}

Routine FadeOut(ScreenEffect effect, float duration, bool isFromCover) {
    if (!effect) co_return;
    // The starting values are copied before the tween, since `show` overwrites the fields it would
    // otherwise read from.
    const float amount = isFromCover ? 0 : effect->Amount;
    const float clarity = isFromCover ? 0 : effect->Clarity;
    const auto show = [effect, amount, clarity](float t) {
        effect->Amount = Lerp(amount, 1.0f, t);
        effect->Clarity = Lerp(clarity, 1.0f, t);
    };
    WAIT(Animate(effect, duration, show));
    if (effect) effect->SetEnabled(false);
}

Routine DrainColors(ScreenEffect effect, float duration, float to) {
    if (!effect) co_return;
    effect->SetEnabled(true);
    // Clears what an earlier fade left in the same effect, so that only the desaturation shows.
    effect->Amount = effect->Clarity = 1;
    const auto show = [effect, to](float t) { effect->Desaturation = to * t; };
    WAIT(Animate(effect, duration, show));
}

Routine RestoreColors(ScreenEffect effect, float duration) {
    if (!effect) co_return;
    const float from = effect->Desaturation;
    const auto show = [effect, from](float t) { effect->Desaturation = from * (1 - t); };
    WAIT(Animate(effect, duration, show));
    // The fades use this effect too, so switching it off also removes a colour that still covers
    // the picture.
    if (effect) effect->SetEnabled(false);
}

} // namespace

DisposablePtr FadeEffectExtensions::WithFadeColor(const ICamera& camera, Color color) {
    return WithColor(EffectOf(camera), color);
}

Routine FadeEffectExtensions::FadeToColor(const ICamera& camera, float duration, float to) {
    return FadeTo(EffectOf(camera), duration, to);
}

Routine FadeEffectExtensions::FadeOutFromColor(const ICamera& camera, float duration) {
    return FadeOut(EffectOf(camera), duration, true);
}

Routine FadeEffectExtensions::FadeOutFromCurrentColor(const ICamera& camera, float duration) {
    return FadeOut(EffectOf(camera), duration, false);
}

Routine FadeEffectExtensions::Desaturate(const ICamera& camera, float duration, float to) {
    return DrainColors(EffectOf(camera), duration, to);
}

Routine FadeEffectExtensions::Saturate(const ICamera& camera, float duration) {
    return RestoreColors(EffectOf(camera), duration);
}

DisposablePtr TransitionCameraExtensions::WithTransitionColor(const ICamera& camera, Color color) {
    return WithColor(EffectOf<TransitionImageEffect>(camera), color);
}

} // namespace ovelin::board
