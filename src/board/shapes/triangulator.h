#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace ovelin::board {

/// Cuts an outline in the x-y plane into triangles by clipping its ears.
class Triangulator {
public:
    explicit Triangulator(std::span<const Vec3> points) : _points(points.begin(), points.end()) {}

    /// Three indices for each triangle, clockwise whichever way the outline runs. An outline that
    /// crosses itself gives only the triangles that were found before no ear was left.
    std::vector<int> Triangulate() const;

    /// Positive for an anticlockwise outline.
    float Area() const;

    /// Whether the corner at `v`, between `u` and `w`, is an ear of the anticlockwise outline that
    /// remains. All three are places in `remaining`, which holds indices of points.
    bool Snip(std::size_t u, std::size_t v, std::size_t w, std::span<const int> remaining) const;

    /// For an anticlockwise triangle. Its edges and corners count as inside.
    static bool InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 point);

private:
    std::vector<Vec2> _points;
};

} // namespace ovelin::board
