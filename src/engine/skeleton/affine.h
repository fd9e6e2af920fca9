#pragma once

#include "engine/core/math.h"

namespace ovelin::engine {

/// A frame of reference in the plane: its two axes and its origin, in an outer frame.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0};

    Vec2 Direction(Vec2 local) const { return X * local.x + Y * local.y; }
    Vec2 Point(Vec2 local) const { return Direction(local) + Origin; }
    /// The area of its unit square; negative when it is mirrored.
    float Area() const { return X.x * Y.y - X.y * Y.x; }

    Affine operator*(const Affine& inner) const {
        return {Direction(inner.X), Direction(inner.Y), Point(inner.Origin)};
    }
};

} // namespace ovelin::engine
