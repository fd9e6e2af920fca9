#pragma once

#include <vector>

#include "engine/core/math.h"
#include "levels/authoring/design/sketch.h"

namespace ovelin::levels {

/// The shape of one socket, before its corners are rounded.
struct Pebble {
    Vec2 Position{0};
    /// Anticlockwise, round the position.
    std::vector<Vec2> Corners;
};

/// Shares the ground out among a sketch's points, round the world's origin: near ones get a common
/// edge, and the free sides are filled out. Throws `DataError` for points that crowd each other.
std::vector<Pebble> ShapePebbles(const Sketch& sketch);

} // namespace ovelin::levels
