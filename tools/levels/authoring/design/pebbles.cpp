/*
 * Cuts the ground round the points of a sketch into one polygon for each socket. The points are
 * first bent, turned, shifted a little and centred; then each one starts from a large square that
 * is clipped halfway towards every other point, clipped again on its open sides, and rid of very
 * short edges. A single random source, seeded by the sketch, runs through all of these steps. The
 * same sketch therefore gives the same shapes, and an added or reordered draw changes all that
 * follow it.
 */
#include "levels/authoring/design/pebbles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/core/random.h"

namespace ovelin::levels {
namespace {

using Polygon = std::vector<Vec2>;

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
constexpr float Degree = FullTurn / 360;
constexpr float UsualSides = 6;
constexpr float LeastDistance = 1.4f;
// Points nearer than this count as neighbours whose direction needs no free side. It is also half
// the width of the square that each polygon starts from.
constexpr float NeighbourDistance = 2.75f;
// Each polygon stops this far short of the halfway line, so two neighbours lie 0.07 apart.
constexpr float HalfGap = 0.035f;
constexpr float FreeSideDistance = 1;
/// A shorter edge would show as a kink in the rounded outline.
constexpr float ShortestEdge = 0.25f;

// How far chance may move a point, a free side, and that side's angle.
constexpr float PointPlay = 0.15f;
constexpr float SidePlay = 0.07f;
constexpr float AnglePlay = 0.14f;

float Wobble(Random& random, float play) {
    return random.Range(-play, play);
}

Vec2 Direction(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// Returns the size of their bounds.
Vec2 Center(Polygon& points) {
    // Needs at least one point, which a parsed sketch has.
    Vec2 low = points.front();
    Vec2 high = low;
    for (const Vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    for (Vec2& point : points) point -= (low + high) / 2.0f;
    return high - low;
}

Polygon PlacePoints(const Sketch& sketch, Random& random) {
    Polygon points;
    for (const Sketch::Socket& socket : sketch.Sockets) points.push_back(socket.Point);

    // Centring comes before bending, so that the arch falls off equally to the left and right of
    // the middle.
    const float width = Center(points).x;
    const Vec2 turn = Direction(sketch.Turn * Degree);
    for (Vec2& point : points) {
        if (sketch.Bend != 0 && width > 0) {
            // The width becomes an arc of `Bend` degrees. With a width of 10 and a bend of 90 the
            // radius is about 6.37, and the end point (5, 0) lands near (4.5, -1.87). A positive
            // bend thus lowers the ends, a negative one raises them. A single column has no width
            // and is left alone.
            const float radius = width / (sketch.Bend * Degree);
            const Vec2 along = Direction(point.x / radius);
            point = Vec2(along.y, along.x) * (radius + point.y) - Vec2(0, radius);
        }
        point = turn * point.x + Vec2(-turn.y, turn.x) * point.y;
        // Braces fix the order of evaluation, so x is always drawn before y.
        point += Vec2{Wobble(random, PointPlay), Wobble(random, PointPlay)};
    }
    // Bending, turning and chance have moved the bounds, so the points are centred once more.
    Center(points);
    return points;
}

/// Cuts off what lies further than `distance` along `normal`.
void Clip(Polygon& polygon, Vec2 normal, float distance) {
    Polygon kept;
    // Walks the edges, keeping each start that lies inside and adding the crossing point where an
    // edge changes sides. With excesses of 1 and -3 the cut is a quarter of the way along. The
    // divisor cannot be zero there, since one excess is positive and the other is not. The order
    // of the corners is kept.
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromExcess = glm::dot(from, normal) - distance;
        const float toExcess = glm::dot(to, normal) - distance;
        if (fromExcess <= 0) kept.push_back(from);
        if ((fromExcess <= 0) != (toExcess <= 0))
            kept.push_back(glm::mix(from, to, fromExcess / (fromExcess - toExcess)));
    }
    polygon = std::move(kept);
}

/// Gives each wide gap between the neighbours, at `angles`, sides of its own.
void CloseFreeSides(Polygon& polygon, std::vector<float> angles, Random& random) {
    // A socket without neighbours gets one side at angle 0; the full turn that remains is then
    // parted into six, which adds the other five.
    if (angles.empty()) {
        angles.push_back(0);
        Clip(polygon, Direction(0), FreeSideDistance);
    }
    std::ranges::sort(angles);
    // Repeating the first angle a turn later makes the last gap, back to the first neighbour, one
    // like the others.
    angles.push_back(angles.front() + FullTurn);

    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const float gap = angles[i + 1] - angles[i];
        // A half turn gives round(2.9) = 3 parts and so two sides between the neighbours; a
        // quarter turn gives round(1.4) = 1 part and none. The 0.1 means that a gap has to reach
        // about 96 degrees before it gets a side.
        const float parts = std::round(gap / FullTurn * UsualSides - 0.1f);
        for (int side = 1; side < static_cast<int>(parts); ++side) {
            const float angle =
                angles[i] + gap * static_cast<float>(side) / parts + Wobble(random, AnglePlay);
            Clip(polygon, Direction(angle), FreeSideDistance + Wobble(random, SidePlay));
        }
    }
}

void MergeShortEdges(Polygon& polygon) {
    // Going backwards keeps the indices still to be visited valid after an erase. The last corner
    // has the first as its successor.
    for (std::size_t i = polygon.size(); i-- > 0;) {
        Vec2& next = polygon[(i + 1) % polygon.size()];
        if (glm::distance(polygon[i], next) >= ShortestEdge) continue;
        next = (polygon[i] + next) / 2.0f;
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace

std::vector<Pebble> ShapePebbles(const Sketch& sketch) {
    Random random(sketch.Seed);
    const Polygon points = PlacePoints(sketch, random);

    std::vector<Pebble> pebbles;
    for (std::size_t i = 0; i < points.size(); ++i) {
        constexpr float ample = NeighbourDistance;
        Polygon corners = {{ample, -ample}, {ample, ample}, {-ample, ample}, {-ample, -ample}};
        std::vector<float> angles;
        for (std::size_t other = 0; other < points.size(); ++other) {
            if (other == i) continue;
            const Vec2 offset = points[other] - points[i];
            const float distance = glm::length(offset);
            // Checked before the division below, which points at the same place would turn into
            // one by zero.
            if (distance < LeastDistance) {
                throw DataError(fmt::format("sockets {} and {} crowd each other",
                                            sketch.Sockets[i].Id, sketch.Sockets[other].Id));
            }
            // Every other point clips, near or far, but only the near ones are noted as
            // neighbours.
            Clip(corners, offset / distance, distance / 2 - HalfGap);
            if (distance < NeighbourDistance) angles.push_back(std::atan2(offset.y, offset.x));
        }
        CloseFreeSides(corners, std::move(angles), random);
        MergeShortEdges(corners);
        pebbles.push_back({points[i], std::move(corners)});
    }
    return pebbles;
}

} // namespace ovelin::levels
