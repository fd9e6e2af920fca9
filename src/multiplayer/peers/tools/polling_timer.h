#pragma once

#include "multiplayer/peers/tools/local_time.h"

namespace ovelin::multiplayer {

/// Paces work that is offered a turn in every frame.
class PollingTimer {
public:
    explicit PollingTimer(float delay) : _delay(delay) {}

    /// True when the delay has passed since it last was, or since the game began.
    bool Tick() {
        const float now = LocalTime::Now();
        if (now - _lastTickTime < _delay) return false;
        _lastTickTime = now;
        return true;
    }

private:
    float _delay;
    float _lastTickTime = 0;
};

} // namespace ovelin::multiplayer
