#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace ovelin::engine {

/// A collider of any outline, convex or not, for rays and overlaps alone: bodies pass through it.
/// With fewer than three points nothing finds it.
class PolygonCollider final : public Collider {
public:
    /// The corners in the object's own space, in either direction.
    std::vector<Vec2> Outline;

    Vec3 ClosestPoint(Vec3 point) const override;
    bool Contains(Vec2 localPoint) const override;

    void Fields(FieldList& fields) override;
};

} // namespace ovelin::engine
