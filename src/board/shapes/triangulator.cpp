/*
 * Walks round the outline with three neighbouring places and cuts off the middle one wherever it
 * forms an ear. `Triangulate` first brings the indices into anticlockwise order, which the tests
 * in `Snip` and `InsideTriangle` rely on. The points themselves stay untouched.
 */
#include "board/shapes/triangulator.h"

#include <algorithm>
#include <numeric>

#include "engine/core/plane.h"

namespace ovelin::board {
namespace {

constexpr std::size_t TriangleCorners = 3;

} // namespace

std::vector<int> Triangulator::Triangulate() const {
    std::vector<int> remaining(_points.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    if (Area() <= 0) std::ranges::reverse(remaining);

    std::vector<int> triangles;
    // Makes the first corner tried the one at place 0. For no points this wraps round, but the
    // loop is then not entered.
    std::size_t v = remaining.size() - 1;
    std::size_t failures = 0;
    while (remaining.size() >= TriangleCorners) {
        const std::size_t count = remaining.size();
        // Twice round without an ear: the outline is not simple.
        if (failures++ == 2 * count) return triangles;

        // The remainder also brings `v` back into range after the last place was erased.
        const std::size_t u = v % count;
        v = (u + 1) % count;
        const std::size_t w = (v + 1) % count;
        if (!Snip(u, v, w, remaining)) continue;

        triangles.insert(triangles.end(), {remaining[u], remaining[v], remaining[w]});
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(v));
        failures = 0;
    }
    // Turns each triangle round along with their order: 3, 0, 1, 1, 2, 3 becomes 3, 2, 1, 1, 0, 3.
    std::ranges::reverse(triangles);
    return triangles;
}

float Triangulator::Area() const {
    float twiceArea = 0;
    for (std::size_t i = 0; i < _points.size(); ++i)
        twiceArea += Cross(_points[i], _points[(i + 1) % _points.size()]);
    return twiceArea / 2;
}

bool Triangulator::Snip(std::size_t u, std::size_t v, std::size_t w,
                        std::span<const int> remaining) const {
    const Vec2 a = _points[remaining[u]];
    const Vec2 b = _points[remaining[v]];
    const Vec2 c = _points[remaining[w]];
    // Corners that bend inwards or lie on a straight line are no ears.
    if (Cross(b - a, c - a) <= 0) return false;

    for (std::size_t p = 0; p < remaining.size(); ++p) {
        // A point that merely touches the triangle, or repeats one of its corners, prevents the
        // cut as well.
        if (p != u && p != v && p != w && InsideTriangle(a, b, c, _points[remaining[p]]))
            return false;
    }
    return true;
}

bool Triangulator::InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    return Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0 &&
           Cross(b - a, point - a) >= 0;
}

} // namespace ovelin::board
