#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/namespace.h"

namespace ovelin::engine {

// X points right, y up and z into the picture.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;

/// The blend of two values at `t`, which is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

/// An axis-aligned rectangle between its lower left and upper right corners.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.0f; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    bool operator==(const Rect&) const = default;
};

} // namespace ovelin::engine
