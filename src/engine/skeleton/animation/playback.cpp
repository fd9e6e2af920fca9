/*
 * Keeps the running time of one animation and tells its track when a step passes the end.
 */
#include "engine/skeleton/animation/playback.h"

#include <algorithm>
#include <cmath>

namespace ovelin::engine {

Playback::Playback(RigAnimationPtr animation, bool isLooping)
    : _animation(std::move(animation)), _isLooping(isLooping) {}

float Playback::AnimationTime() const {
    const float duration = _animation->Duration;
    return _isLooping ? std::fmod(_time, duration) : std::min(_time, duration);
}

bool Playback::Advance(float seconds) {
    const float duration = _animation->Duration;
    const float before = AnimationTime();
    _time += seconds;
    // From 0.2 in a cycle of 1, a step of 1.3 lands on 0.5, which is not lower, so long steps need
    // the first test.
    if (_isLooping) return seconds >= duration || AnimationTime() < before;
    return before < duration && _time >= duration;
}

void Playback::End() {
    _hasEnded = true;
    Ended.Raise();
}

} // namespace ovelin::engine
