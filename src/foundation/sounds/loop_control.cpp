/*
 * Stops a borrowed looping source or slides one of its settings, asking the scope for the source
 * again at each update because the loan can end in mid-slide.
 */
#include "foundation/sounds/loop_control.h"

#include "foundation/tweens/tween.h"

namespace ovelin::foundation {

void LoopControl::StopLoop() {
    // Stopping must come first: disposing hands the source to the next borrower and leaves
    // `Source()` null.
    if (AudioSource* source = _scope.Source()) source->Stop();
    _scope.Dispose();
}

Routine LoopControl::FadeAndStop(float duration) {
    WAIT(Slide(&AudioSource::Volume, duration, 0));
    StopLoop();
}

Routine LoopControl::AdjustPitch(float duration, float targetPitch) {
    return Slide(&AudioSource::Pitch, duration, targetPitch);
}

Routine LoopControl::Slide(float AudioSource::*setting, float duration, float target) {
    if (!_scope.Source()) co_return;
    const auto apply = [this, setting](float value) {
        if (AudioSource* source = _scope.Source()) source->*setting = value;
    };
    // Starts from the current value, so a pitch slide from 0.7 to 1 passes 0.85 halfway.
    WAIT(Tween::F::Lerp(duration, _scope.Source()->*setting, target, apply).Iterate());
}

} // namespace ovelin::foundation
