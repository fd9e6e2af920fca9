/*
 * Gives circles and boxes their queries and their solver shapes. The queries rest on `Confine`,
 * which works around the shape's middle in local space, while `AddTo` builds a fixture with the
 * world scale applied. Enabling or disabling a collider only flags the body, which rebuilds its
 * shapes in its next `Prepare`.
 */
#include "engine/physics/solid_colliders.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace ovelin::engine {
namespace {

/// The solver cannot work with a shape that has no area.
constexpr float LeastExtent = 0.01f;
/// With a density, the solver would weigh the body in its own way.
constexpr float NoDensity = 0;

} // namespace

Vec3 SolidCollider::ClosestPoint(Vec3 point) const {
    const Transform& place = GetTransform();
    return place.PointToWorld({Offset + Confine(Vec2(place.PointToLocal(point)) - Offset), 0});
}

bool SolidCollider::Contains(Vec2 localPoint) const {
    // `Confine` must return an inside point exactly unchanged, since this compares for equality.
    // The edge counts as inside.
    return Confine(localPoint - Offset) == localPoint - Offset;
}

void SolidCollider::Fields(FieldList& fields) {
    fields.Add("Offset", Offset);
}

void SolidCollider::OnEnable() {
    Collider::OnEnable();
    TellBody();
}

void SolidCollider::OnDisable() {
    Collider::OnDisable();
    TellBody();
}

void SolidCollider::TellBody() const {
    if (auto* body = Object().GetComponent<RigidBody>()) body->_areShapesStale = true;
}

void CircleCollider::Fields(FieldList& fields) {
    SolidCollider::Fields(fields);
    fields.Add("Radius", Radius);
}

Vec2 CircleCollider::Confine(Vec2 point) const {
    const float distance = glm::length(point);
    // With `Radius` 0.5, the point (3, 4) at distance 5 becomes (0.3, 0.4).
    return distance <= Radius ? point : point * (Radius / distance);
}

void CircleCollider::AddTo(b2Body& body, Vec2 scale) const {
    const Vec2 radii = glm::abs(Radius * scale);
    b2CircleShape shape;
    shape.m_p = {Offset.x * scale.x, Offset.y * scale.y};
    // A Box2D circle cannot be stretched, so the larger axis wins: radius 0.5 at scale (2, 1)
    // gives 1.
    shape.m_radius = std::max({radii.x, radii.y, LeastExtent});
    body.CreateFixture(&shape, NoDensity);
}

void BoxCollider::Fields(FieldList& fields) {
    SolidCollider::Fields(fields);
    fields.Add("Size", Size);
}

Vec2 BoxCollider::Confine(Vec2 point) const {
    return glm::clamp(point, -Size / 2.0f, Size / 2.0f);
}

void BoxCollider::AddTo(b2Body& body, Vec2 scale) const {
    // `SetAsBox` takes half sizes, and `abs` keeps them positive on a mirrored object. The offset
    // keeps its sign, so it is mirrored too.
    const Vec2 extent = glm::max(glm::abs(Size * scale) / 2.0f, LeastExtent);
    b2PolygonShape shape;
    shape.SetAsBox(extent.x, extent.y, {Offset.x * scale.x, Offset.y * scale.y}, 0);
    body.CreateFixture(&shape, NoDensity);
}

} // namespace ovelin::engine
