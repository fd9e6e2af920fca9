#pragma once

#include <cstdint>

namespace ovelin::engine {

/// How a value travels from the previous key to the key that names the ease.
enum class KeyEase : std::uint8_t {
    Smooth, ///< Slow at both ends.
    Linear,
    In,     ///< Speeds up.
    Out,    ///< Slows down.
    Back,   ///< Overshoots once.
    Spring, ///< Swings about the new value until it settles.
    Step,   ///< Keeps the old value, then jumps.
};

/// The share of the way covered at `progress`, which is from 0 up to, but not including, 1.
float Evaluate(KeyEase ease, float progress);

} // namespace ovelin::engine
