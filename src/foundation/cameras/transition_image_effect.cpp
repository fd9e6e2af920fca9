/*
 * Wipes the picture by moving an intensity and a radius between an open and a closed look, which
 * go to the material together with a slow clock for the ripple. `Collapse` and `Expand` share one
 * coroutine, and a flag in it lets one animation run at a time. `Collapse` leaves the effect on,
 * so the picture stays closed until `Expand` opens it and switches the effect off.
 */
#include "foundation/cameras/transition_image_effect.h"

#include "engine/core/context.h"
#include "foundation/async/flag_scope.h"
#include "foundation/tweens/tween.h"

namespace ovelin::foundation {
namespace {

constexpr float WipeDuration = 0.2f;
constexpr float PauseBeforeExpand = 0.2f;
constexpr float ClockStep = 0.0011111333f;

constexpr float OpenIntensity = 0.006f;
constexpr float ClosedIntensity = 40.6f;
constexpr float RadiusBeforeCollapse = 12;
constexpr float RadiusAfterExpand = 11.2f;
constexpr float ClosedRadius = -1;

} // namespace

Routine TransitionImageEffect::Collapse() {
    WAIT(Animate({OpenIntensity, RadiusBeforeCollapse}, {ClosedIntensity, ClosedRadius}, 1));
}

Routine TransitionImageEffect::Expand() {
    WAIT(Seconds(PauseBeforeExpand));
    // Starts from the look in which `Collapse` ends, so the two join without a jump.
    WAIT(Animate({ClosedIntensity, ClosedRadius}, {OpenIntensity, RadiusAfterExpand}, 2));
    SetEnabled(false);
}

Routine TransitionImageEffect::Animate(Look from, Look to, int framesBefore) {
    while (_isAnimating) WAIT(NextFrame());
    // Also when the caller is stopped, or every later transition would wait for ever.
    const FlagScope animating(_isAnimating);

    // The first look is in place before the effect is enabled, or a frame could show the values of
    // an earlier run.
    Intensity = from.Intensity;
    Radius = from.Radius;
    SetEnabled(true);
    // Lets the starting look stand for one frame before a collapse and two before an expand.
    for (int frame = 0; frame < framesBefore; ++frame) WAIT(EndOfFrame());

    // Halfway through an expand the radius is 5.1, midway between -1 and 11.2, and the intensity
    // is 20.303.
    WAIT(Tween::F::Ease(WipeDuration, 0, 1, Ease::Linear, [this, from, to](float progress) {
             Intensity = Lerp(from.Intensity, to.Intensity, progress);
             Radius = Lerp(from.Radius, to.Radius, progress);
         }).Iterate());
}

void TransitionImageEffect::Fields(FieldList& fields) {
    fields.Add("Intensity", Intensity).Add("Radius", Radius);
    fields.Add("Color", Color).Add("Position", Position);
    fields.Add("AnimateOnStart", AnimateOnStart).Add("IsExpandMode", IsExpandMode);
}

void TransitionImageEffect::OnCreate() {
    // Must stay: the base makes the copy of the material that `PushInputs` fills.
    ImageEffect::OnCreate();
    if (AnimateOnStart) StartCoroutine(IsExpandMode ? Expand() : Collapse());
}

void TransitionImageEffect::OnFrame() {
    // One step a frame, so that the long frames of a load do not make the ripple jump.
    _acc += DeltaTime();
    // Shorter frames add up until they pass the step. Time beyond it is dropped, so a frame of
    // 0.05 moves the clock no further than one of 0.016.
    if (_acc <= ClockStep) return;
    _acc = 0;
    _smoothTime += ClockStep;
}

void TransitionImageEffect::PushInputs(engine::Material& material) const {
    material.SetFloat("_Intensity", Intensity);
    material.SetVector("_Center", Position);
    material.SetFloat("_Radius", Radius);
    material.SetColor("_Color", Color);
    material.SetFloat("_SmoothTime", _smoothTime);
}

} // namespace ovelin::foundation
