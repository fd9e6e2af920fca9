/*
 * Mirrors a component in a Box2D body that exists only while the component is enabled. Before each
 * step `Prepare` passes on the transform, settings, shapes and mass; after it `PlaceObject` writes
 * the result back. The transform's version tells the solver's own moves from those made elsewhere.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <box2d/box2d.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/joints.h"
#include "engine/physics/simulation.h"
#include "engine/physics/solid_colliders.h"
#include "engine/scene/world.h"

namespace ovelin::engine {
namespace {

/// The solver aborts when rounding leaves a small shape, far from its origin, without inertia.
constexpr float InertiaMargin = 1.0001f;

float AngleOf(const Transform& place) {
    // Only the x-y direction of the turned x axis counts, in radians: a quarter turn about z gives
    // (0, 1) and so pi / 2.
    const Vec3 right = place.Rotation() * Vec3(1, 0, 0);
    return std::atan2(right.y, right.x);
}

} // namespace

void RigidBody::AddForce(Vec2 force) {
    if (_body) _body->ApplyForceToCenter({force.x, force.y}, true);
}

void RigidBody::AddExplosionForce(float strength, Vec2 origin, float radius) {
    if (!_body) return;
    // Brings position and centre of mass up to date, in case the object or its colliders changed
    // since the last step.
    Prepare();
    const Vec2 away = Vec2(_body->GetWorldCenter().x, _body->GetWorldCenter().y) - origin;
    const float distance = glm::length(away);
    // This also returns for a radius of 0, before the division below.
    if (distance >= radius) return;

    const Vec2 direction = distance > 0 ? away / distance : Vec2(0, 1);
    // At distance 1 of radius 4, a strength of 10 pushes with 7.5. A body exactly at the origin is
    // pushed upwards.
    AddForce(direction * strength * (1 - distance / radius));
}

Vec2 RigidBody::Velocity() const {
    return _body ? Vec2(_body->GetLinearVelocity().x, _body->GetLinearVelocity().y) : Vec2(0);
}

void RigidBody::Fields(FieldList& fields) {
    fields.Add("Mass", Mass).Add("GravityScale", GravityScale).Add("Drag", Drag);
    fields.Add("FreezesRotation", FreezesRotation);
}

void RigidBody::OnEnable() {
    auto& simulation = GetWorld().GetOrAdd<Simulation>();
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    _body = simulation._world->CreateBody(&definition);
    // The new body has no fixtures or place yet; these two resets make the next `Prepare` supply
    // both.
    _areShapesStale = true;
    _placedVersion.reset();
    simulation._bodies.push_back(this);
}

void RigidBody::OnDisable() {
    auto& simulation = GetWorld().Get<Simulation>();
    for (Joint* joint : simulation._joints) {
        // Destroying a Box2D body also destroys its joints, which would leave `_joint` dangling,
        // so they are released first.
        if (joint->Holds(*_body)) joint->Release();
    }
    simulation._world->DestroyBody(std::exchange(_body, nullptr));
    std::erase(simulation._bodies, this);
}

void RigidBody::Prepare() {
    const Transform& place = GetTransform();
    // An empty version differs from every number, so a new body is always placed.
    if (std::exchange(_placedVersion, place.Version()) != place.Version())
        _body->SetTransform({place.Position().x, place.Position().y}, AngleOf(place));

    _body->SetGravityScale(GravityScale);
    _body->SetLinearDamping(std::max(Drag, 0.0f));
    _body->SetFixedRotation(FreezesRotation);
    if (std::exchange(_areShapesStale, false)) RebuildShapes();
    // Must come last: it reads the rebuilt fixtures, and Box2D resets the mass data when fixed
    // rotation changes or a fixture is destroyed.
    Weigh();
}

void RigidBody::RebuildShapes() {
    while (b2Fixture* fixture = _body->GetFixtureList()) _body->DestroyFixture(fixture);
    for (const auto* collider : Object().GetComponents<SolidCollider>()) {
        if (collider->IsRunning()) collider->AddTo(*_body, GetTransform().WorldScale());
    }
}

void RigidBody::Weigh() {
    float area = 0;
    float inertia = 0;
    b2Vec2 moment(0, 0);
    for (const b2Fixture* part = _body->GetFixtureList(); part; part = part->GetNext()) {
        b2MassData shape{};
        // At density 1 a shape's mass equals its area, and its inertia is taken about the body's
        // origin, so the parts can simply be added.
        part->GetShape()->ComputeMass(&shape, 1);
        area += shape.mass;
        inertia += shape.I;
        moment += shape.mass * shape.center;
    }

    const float perArea = area > 0 ? 1 / area : 0;
    const float mass = std::max(Mass.value_or(area > 0 ? area : 1), LeastMass);
    // Areas are scaled to the wanted mass: a 2 by 1 box with `Mass` 6 has area 2, so its inertia
    // is multiplied by 3. Without shapes the inertia is 0 and the centre is the origin.
    const b2MassData whole{mass, perArea * moment, inertia * perArea * mass * InertiaMargin};
    _body->SetMassData(&whole);
}

void RigidBody::PlaceObject() {
    Transform& place = GetTransform();
    place.SetPosition({_body->GetPosition().x, _body->GetPosition().y, place.Position().z});
    place.SetRotation(RotationAboutZ(glm::degrees(_body->GetAngle())));
    // Recorded after both writes, or the next `Prepare` would take them for a move from elsewhere.
    _placedVersion = place.Version();
}

} // namespace ovelin::engine
