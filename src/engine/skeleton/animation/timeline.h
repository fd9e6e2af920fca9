#pragma once

#include <cstdint>
#include <vector>

#include "engine/skeleton/animation/key_ease.h"
#include "engine/skeleton/animation/pose.h"

namespace ovelin::engine {

/// What a timeline changes: the first three belong to bones, the others to slots.
enum class KeyedProperty : std::uint8_t { Position, Rotation, Scale, Color, Alpha, Picture };

/// The value of a property at one time.
struct TimelineKey {
    float Time = 0;
    /// x and y for a position or a scale, red, green and blue for a colour; otherwise x alone.
    Vec3 Value{0};
    KeyEase Ease = KeyEase::Smooth;
};

/// One property of one bone or slot over time.
struct Timeline {
    KeyedProperty Property = KeyedProperty::Position;
    int Target = 0;                ///< The index of the bone or slot.
    std::vector<TimelineKey> Keys; ///< At least one, in order of time.

    /// The first and the last key hold before and after their times.
    Vec3 ValueAt(float time) const;

    /// Adds to `pose` the share `weight` of the way from `base` to this timeline's value.
    /// The two may be one object.
    void Blend(float time, float weight, const Pose& base, Pose& pose) const;
};

} // namespace ovelin::engine
