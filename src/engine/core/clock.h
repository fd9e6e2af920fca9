#pragma once

#include <cstdint>

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// Game time. It moves only when the world is stepped.
struct Clock {
    /// The number of the current frame; 0 before the first.
    std::int64_t Frame = 0;
    /// Seconds from the world's creation to the current frame.
    double Time = 0;
    /// Seconds from the previous frame to the current one.
    float DeltaTime = 0;

    void Advance(float seconds) {
        ++Frame;
        Time += seconds;
        DeltaTime = seconds;
    }

    /// Forgives rounding, so that six frames of 1/60 s always make 0.1 s.
    bool HasReached(double time) const { return Time >= time - 1e-6; }
};

} // namespace ovelin::engine
