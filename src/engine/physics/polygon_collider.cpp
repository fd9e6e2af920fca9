/*
 * Answers point queries for an outline of corners. Both queries walk the edges starting from the
 * last corner, so the closing edge is included.
 */
#include "engine/physics/polygon_collider.h"

#include <limits>

#include "engine/assets/math_codecs.h"
#include "engine/scene/transform.h"

namespace ovelin::engine {
namespace {

constexpr std::size_t FewestCorners = 3;

Vec3 ClosestOnSegment(Vec3 from, Vec3 to, Vec3 point) {
    const Vec3 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    // Two equal corners make an edge without length, which would divide by zero below.
    if (lengthSquared == 0) return from;
    return from + along * Clamp01(glm::dot(point - from, along) / lengthSquared);
}

} // namespace

Vec3 PolygonCollider::ClosestPoint(Vec3 point) const {
    // Fewer than three corners leave this infinitely far away, beyond any finite radius in
    // `OverlapSphere`.
    Vec3 closest(std::numeric_limits<float>::infinity());
    if (Outline.size() < FewestCorners) return closest;

    const Transform& place = GetTransform();
    const Vec2 local = place.PointToLocal(point);
    if (Contains(local)) return place.PointToWorld({local, 0});

    // Measured in the world, where a stretched object does not distort distances.
    Vec3 from = place.PointToWorld({Outline.back(), 0});
    for (const Vec2& corner : Outline) {
        const Vec3 to = place.PointToWorld({corner, 0});
        const Vec3 candidate = ClosestOnSegment(from, to, point);
        if (glm::distance(candidate, point) < glm::distance(closest, point)) closest = candidate;
        from = to;
    }
    return closest;
}

bool PolygonCollider::Contains(Vec2 localPoint) const {
    if (Outline.size() < FewestCorners) return false;

    // A point is inside when an odd number of edges pass to its right.
    bool isInside = false;
    Vec2 from = Outline.back();
    for (const Vec2& to : Outline) {
        // The uneven comparison counts a corner level with the point for one end only, and skips
        // level edges, which would divide by zero. In a square from (0, 0) to (2, 2), the point
        // (1, 1) has one crossing to its right, at x = 2, so it is inside.
        if ((from.y > localPoint.y) != (to.y > localPoint.y)) {
            const float crossing = Lerp(from.x, to.x, (localPoint.y - from.y) / (to.y - from.y));
            if (crossing > localPoint.x) isInside = !isInside;
        }
        from = to;
    }
    return isInside;
}

void PolygonCollider::Fields(FieldList& fields) {
    fields.Add("Outline", Outline);
}

} // namespace ovelin::engine
