#pragma once

#include <array>
#include <cstdint>

namespace ovelin::rules {

/// Knuth's subtractive generator. Jelly spreads by its numbers, so every recorded solution
/// depends on them.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    /// From 0 up to but not including 2^31 - 1.
    std::int32_t NextSample();
    /// From 0 up to but not including `bound`.
    int Next(int bound);

private:
    static constexpr int Size = 55;
    static constexpr int Lag = 21;

    /// Counted from 1.
    std::array<std::int32_t, Size + 1> _table{};
    int _next = 0;
    int _lagged = Lag;
};

} // namespace ovelin::rules
