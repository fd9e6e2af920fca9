#pragma once

#include <utility>

#include "engine/core/routines/routine.h"
#include "foundation/sounds/sound_scope.h"

namespace ovelin::foundation {

/// A looping sound, which plays for as long as somebody keeps this and does not stop it. Once it
/// has stopped, nothing here touches its source, which may be playing another sound by then.
class LoopControl final : public Shared {
public:
    explicit LoopControl(SoundScope scope) : _scope(std::move(scope)) {}
    ~LoopControl() override { StopLoop(); }

    void StopLoop();
    Routine FadeAndStop(float duration);
    Routine AdjustPitch(float duration, float targetPitch);

private:
    Routine Slide(float AudioSource::*setting, float duration, float target);

    SoundScope _scope;
};

} // namespace ovelin::foundation
