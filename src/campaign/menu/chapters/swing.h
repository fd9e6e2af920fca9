#pragma once

#include <cmath>
#include <numbers>

namespace ovelin::campaign {

/// Goes smoothly to and fro between 0 and 1.
inline float Swing(double time, float cyclesPerSecond) {
    return static_cast<float>(std::sin(2 * std::numbers::pi * cyclesPerSecond * time) + 1) / 2;
}

} // namespace ovelin::campaign
