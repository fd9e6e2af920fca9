/*
 * Converts between degrees and radians and wraps standard functions for `float`; the angles that
 * these take or return are in radians.
 */
#pragma once

#include <cmath>

/// Angles and their functions in single precision.
namespace ovelin::foundation::MathHelpers {

// The factor is pi / 180, so 90 gives about 1.5708.
constexpr float ToRadians(float degrees) {
    return degrees * 0.017453292f;
}

constexpr float ToDegrees(float radians) {
    return radians * 57.29578f;
}

inline float Cos(float radians) {
    return std::cos(radians);
}

inline float Sin(float radians) {
    return std::sin(radians);
}

inline float Abs(float value) {
    return std::abs(value);
}

// The result lies between -pi/2 and pi/2.
inline float Atan(float value) {
    return std::atan(value);
}

} // namespace ovelin::foundation::MathHelpers
