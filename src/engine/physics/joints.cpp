/*
 * Keeps a Box2D joint in line with the fields of its component. At each physics step `Simulation`
 * prepares the bodies first and then calls `Prepare` here, which drops, creates and configures the
 * joint as needed. A joint component stays listed while it has no Box2D joint, so it ties the
 * bodies again once both are running.
 */
#include "engine/physics/joints.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <box2d/box2d.h>
#include <glm/trigonometric.hpp>

#include "engine/physics/simulation.h"
#include "engine/scene/world.h"

namespace ovelin::engine {

void Joint::Fields(FieldList& fields) {
    fields.Add("ConnectedBody", ConnectedBody);
}

void Joint::OnEnable() {
    GetWorld().GetOrAdd<Simulation>()._joints.push_back(this);
}

void Joint::OnDisable() {
    Release();
    std::erase(GetWorld().Get<Simulation>()._joints, this);
}

void Joint::Prepare() {
    const auto* body = Object().GetComponent<RigidBody>();
    b2Body* own = body ? body->_body : nullptr;
    b2Body* connected = ConnectedBody ? ConnectedBody->_body : nullptr;
    // A Box2D joint cannot change its bodies, so a new partner needs a new joint. One that is
    // released here is created again below if both bodies run.
    if (_joint && (_joint->GetBodyB() != connected || IsOutdated())) Release();
    if (!own || !connected || own == connected) return;

    if (!_joint) _joint = Create(*own, *connected);
    Configure(*_joint);
}

bool Joint::Holds(const b2Body& body) const {
    return _joint && (_joint->GetBodyA() == &body || _joint->GetBodyB() == &body);
}

void Joint::Release() {
    // The pointer is cleared along with the joint, so a second call does nothing.
    if (b2Joint* joint = std::exchange(_joint, nullptr))
        joint->GetBodyA()->GetWorld()->DestroyJoint(joint);
}

void SpringJoint::Fields(FieldList& fields) {
    Joint::Fields(fields);
    fields.Add("Distance", Distance).Add("Frequency", Frequency).Add("DampingRatio", DampingRatio);
}

b2Joint* SpringJoint::Create(b2Body& own, b2Body& connected) {
    b2DistanceJointDef definition;
    definition.bodyA = &own;
    definition.bodyB = &connected;
    return own.GetWorld()->CreateJoint(&definition);
}

void SpringJoint::Configure(b2Joint& joint) const {
    float stiffness = 0;
    float damping = 0;
    // The stiffness depends on both masses, so it is worked out anew at each step, after the
    // bodies are weighed. Two bodies of mass 1 at `Frequency` 1 give 0.5 * (2 * pi)^2, about 19.7.
    b2LinearStiffness(stiffness, damping, Frequency, DampingRatio, joint.GetBodyA(),
                      joint.GetBodyB());
    auto& spring = static_cast<b2DistanceJoint&>(joint);
    spring.SetLength(Distance);
    spring.SetStiffness(stiffness);
    spring.SetDamping(damping);
}

void SliderJoint::Fields(FieldList& fields) {
    Joint::Fields(fields);
    fields.Add("Angle", Angle).Add("Limits", Limits).Add("UsesLimits", UsesLimits);
}

b2Joint* SliderJoint::Create(b2Body& own, b2Body& connected) {
    // Box2D takes the axis only at creation, so `IsOutdated` compares against this angle to force
    // a new joint.
    _createdAngle = Angle;
    b2PrismaticJointDef definition;
    definition.bodyA = &own;
    definition.bodyB = &connected;
    definition.localAxisA = {std::cos(glm::radians(Angle)), std::sin(glm::radians(Angle))};
    // Holds the angle the two have now: bodies at 30 and 75 degrees stay 45 apart instead of being
    // turned to match.
    definition.referenceAngle = connected.GetAngle() - own.GetAngle();
    return own.GetWorld()->CreateJoint(&definition);
}

void SliderJoint::Configure(b2Joint& joint) const {
    auto& slider = static_cast<b2PrismaticJoint&>(joint);
    // Box2D requires the lower limit first, so (5, -2) is passed as -2 and 5.
    slider.SetLimits(std::min(Limits.x, Limits.y), std::max(Limits.x, Limits.y));
    slider.EnableLimit(UsesLimits);
}

} // namespace ovelin::engine
