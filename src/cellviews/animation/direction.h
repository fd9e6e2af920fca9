#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace ovelin::cellviews {

/// The four ways in which a rig can divide, in degrees.
enum class Direction { Right = 0, Up = 90, Left = 180, Down = 270 };

/// The way from one point of the board to another.
struct Heading {
    /// The nearest of the four.
    cellviews::Direction Direction;
    /// Degrees anticlockwise from the x axis, from 0 up to 360.
    float Angle;

    /// Degrees between the angle and the direction, from 0 to 45.
    float Deviation() const;
    /// One unit in the direction.
    Vec2 Axis() const;
    /// The direction as it stands in the names of animations, such as "right".
    std::string_view Word() const;
};

Heading GetDirection(Vec2 from, Vec2 target);

} // namespace ovelin::cellviews
