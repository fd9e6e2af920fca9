/*
 * Produces a repeatable stream of numbers from a seed. The constructor fills and mixes a table of
 * 55 entries, and a draw then overwrites one entry with its difference from another, so the same
 * seed and the same order of calls give the same numbers.
 */
#include "rules/residents/subtractive_random.h"

#include <cstdlib>
#include <limits>
#include <utility>

namespace ovelin::rules {

namespace {

constexpr std::int32_t Modulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t GoldenSeed = 161803398;
constexpr int WarmUpRounds = 4;
constexpr int WarmUpLag = 30;

/// Large seeds overflow the difference, which then wraps around.
std::int32_t Subtract(std::int32_t a, std::int32_t b) {
    const auto difference = static_cast<std::int32_t>(std::int64_t{a} - b);
    return difference < 0 ? difference + Modulus : difference;
}

} // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The smallest seed has no positive counterpart in 32 bits, so `std::abs` would overflow on
    // it.
    const bool hasNoOpposite = seed == std::numeric_limits<std::int32_t>::min();
    std::int32_t previous = GoldenSeed - (hasNoOpposite ? Modulus : std::abs(seed));
    std::int32_t current = 1;
    _table[Size] = previous;
    for (int i = 1; i < Size; ++i) {
        // 21 and 55 share no factor, so the index visits each of 1 to 54 once (21, 42, 8, ...);
        // slot 55 was filled above.
        _table[Lag * i % Size] = current;
        previous = std::exchange(current, Subtract(previous, current));
    }
    for (int round = 0; round < WarmUpRounds; ++round) {
        for (int i = 1; i <= Size; ++i) {
            _table[i] = Subtract(_table[i], _table[1 + (i + WarmUpLag) % Size]);
        }
    }
}

std::int32_t SubtractiveRandom::NextSample() {
    // Runs from 1 to 55 and back to 1, which keeps slot 0 out of use.
    _next = _next % Size + 1;
    _lagged = _lagged % Size + 1;
    const std::int32_t sample = Subtract(_table[_next], _table[_lagged]);
    return _table[_next] = sample == Modulus ? Modulus - 1 : sample;
}

int SubtractiveRandom::Next(int bound) {
    return static_cast<int>(static_cast<double>(NextSample()) / Modulus * bound);
}

} // namespace ovelin::rules
