#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/skeleton/animation/rig_animation.h"

namespace ovelin::engine {

/// One run of an animation on a track. It may be kept for longer than its rig.
class Playback {
public:
    Playback(RigAnimationPtr animation, bool isLooping);

    /// Raised when the animation reaches its end; for a loop, at the end of every cycle.
    Event<> Completed;
    /// Raised once, when it is replaced on its track or cleared, or its rig is destroyed.
    Event<> Ended;

    const RigAnimation& Animation() const { return *_animation; }
    bool HasEnded() const { return _hasEnded; }

    /// Seconds since it began, over all cycles.
    float TrackTime() const { return _time; }
    void SetTrackTime(float seconds) { _time = seconds; }
    /// The position within the cycle that is playing.
    float AnimationTime() const;

    bool IsLooping() const { return _isLooping; }
    /// To let a loop finish its cycle, first set its track time to its animation time.
    void SetLooping(bool isLooping) { _isLooping = isLooping; }

private:
    friend class AnimationTrack;

    /// Whether the step passed the end of a cycle.
    bool Advance(float seconds);
    void End();

    RigAnimationPtr _animation;
    float _time = 0;
    bool _isLooping;
    bool _hasEnded = false;
};

using PlaybackPtr = std::shared_ptr<Playback>;

} // namespace ovelin::engine
