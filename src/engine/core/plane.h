#pragma once

#include "engine/core/math.h"

namespace ovelin::engine {

/// The area that two vectors span: positive when `b` lies to the left of `a`.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// `direction` turned a quarter turn anticlockwise.
inline Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

} // namespace ovelin::engine
