#pragma once

#include <vector>

#include "engine/skeleton/animation/playback.h"

namespace ovelin::engine {

/// Plays one animation at a time, and mixes it with those that it is still taking over from.
/// Events are raised when the track is in its new state, so their handlers may use it.
class AnimationTrack {
public:
    /// Null when the track is empty. An animation that has finished stays, holding its last frame.
    PlaybackPtr Current() const { return _layers.empty() ? nullptr : _layers.back().Run; }
    bool IsEmpty() const { return _layers.empty(); }

    /// On an empty track there is nothing to mix with, and the animation shows in full at once.
    void Play(PlaybackPtr playback, float mixDuration);
    void Clear();
    void Advance(float seconds);

    /// Lays the track over `pose`. `scratch` only saves an allocation.
    void Apply(Pose& pose, Pose& scratch) const;

private:
    struct Layer {
        PlaybackPtr Run;
        float MixDuration = 0;
        float Age = 0;

        /// How far it has taken over from all the older layers, from 0 to 1.
        float Share() const;
    };

    /// Oldest first.
    std::vector<Layer> _layers;
};

} // namespace ovelin::engine
