#pragma once

#include <cstdint>

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// A small random generator (SplitMix64). Unlike the standard distributions, it gives the same
/// numbers for a seed on every machine, which authored levels rely on.
class Random {
public:
    /// Seeds the generator from the system's entropy.
    Random();
    explicit Random(std::int64_t seed) { Seed(seed); }

    void Seed(std::int64_t seed) { _state = static_cast<std::uint64_t>(seed); }

    /// An integer from 0 up to but not including `bound`; 0 when `bound` is not positive.
    int Next(int bound);

    /// An integer from `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max) { return min + Next(max - min); }
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// A number from 0 up to but not including 1.
    float Value();

private:
    std::uint32_t NextBits();

    std::uint64_t _state = 0;
};

} // namespace ovelin::engine
