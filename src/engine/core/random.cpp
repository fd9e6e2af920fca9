/*
 * Adds a constant to one 64-bit state per draw and scrambles the sum into 32 bits, which the other
 * methods scale.
 */
#include "engine/core/random.h"

#include <random>

namespace ovelin::engine {

Random::Random() : Random(std::random_device()()) {}

int Random::Next(int bound) {
    if (bound <= 0) return 0;
    // The upper half of the 64-bit product scales without division: bits 0x80000000 with bound 10
    // give 5.
    return static_cast<int>(NextBits() * static_cast<std::uint64_t>(bound) >> 32);
}

float Random::Value() {
    // A float holds 24 bits exactly; more would round up to 1.
    return static_cast<float>(NextBits() >> 8) / (1 << 24);
}

std::uint32_t Random::NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

} // namespace ovelin::engine
