#pragma once

#include "engine/core/math.h"

namespace ovelin::foundation {

inline Vec3 ChangeY(Vec3 v, float y) {
    return {v.x, y, v.z};
}

inline Vec3 ChangeZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}

inline Vec3 AddX(Vec3 v, float x) {
    return {v.x + x, v.y, v.z};
}

inline Vec3 AddY(Vec3 v, float y) {
    return {v.x, v.y + y, v.z};
}

/// The direction of a vector, or zero for one that is too short to have any.
inline Vec2 NormalizedOrZero(Vec2 vector) {
    constexpr float LeastLength = 1e-5f;
    const float length = glm::length(vector);
    return length > LeastLength ? vector / length : Vec2(0);
}

} // namespace ovelin::foundation
