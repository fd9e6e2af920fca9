/*
 * Makes each outline point a child object with a light body of its own, tied to the central body
 * by two joints. The spring sets the distance to the centre and the slider sets the line of
 * movement. Later changes rewrite only the joints' settings, and the physics then moves the body.
 */
#include "cellviews/soft/rigidbody_anchor.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include "engine/physics/solid_colliders.h"
#include "engine/scene/world.h"
#include "foundation/helpers/layer.h"

namespace ovelin::cellviews {
namespace {

constexpr float ColliderRadius = 0.2f;
constexpr float SpringFrequency = 0.2f;
constexpr float SpringDamping = 0.03f;
// How far from the centre it may slide, in lengths of its spring.
constexpr Vec2 RestLimits{0.9f, 1};
constexpr Vec2 RadiusLimits{0.95f, 1.1f};

} // namespace

RigidbodyAnchor& RigidbodyAnchor::Create(SceneObject& parent, Vec3 relativePosition,
                                         bool withCollider) {
    auto& centre = parent.RequireComponent<RigidBody>();
    SceneObject& object = parent.GetWorld().GetScenes().CreateObject(
        fmt::format("RigidbodyAnchor ({:.1f}, {:.1f}, {:.1f})", relativePosition.x,
                    relativePosition.y, relativePosition.z),
        &parent);
    object.Layer = foundation::Layer::Cell;
    object.GetTransform().SetLocalPosition(relativePosition);

    auto& anchor = object.AddComponent<RigidbodyAnchor>();
    anchor.Initialize(centre, relativePosition);
    // Must follow `Initialize`, since the collider's offset is worked out from the slider's angle.
    if (withCollider) anchor.AddCollider();
    return anchor;
}

void RigidbodyAnchor::ChangeRelativePosition(Vec2 position) {
    _relativePosition = position;
    _spring->Distance = glm::length(position);
    // `atan2` gives the outward direction, from -180 to 180. Of the 540 degrees, 180 turn it
    // inwards and 360 keep the sum positive for `fmod`. An anchor at (0, 1) gives 90 + 540 = 630,
    // so 270: straight down.
    _slider->Angle = std::fmod(glm::degrees(std::atan2(position.y, position.x)) + 540, 360.0f);
    _slider->Limits = RestLimits * _spring->Distance;
}

void RigidbodyAnchor::ChangeRadius(float newRadius) {
    _spring->Distance = newRadius;
    // The slider keeps its angle, so the anchor stays on its line. A radius of 2 lets it slide
    // between 1.9 and 2.2, on both sides of the spring's length.
    _slider->Limits = RadiusLimits * newRadius;
}

void RigidbodyAnchor::MultiplyFrequency(float multiplier) {
    // Works on the present values, so calls build on each other. From the initial settings, a
    // multiplier of 2 takes the frequency from 0.2 to 0.4 and the damping from 0.03 to 0.12.
    _spring->Frequency *= multiplier;
    _spring->DampingRatio *= 2 * multiplier;
}

void RigidbodyAnchor::Initialize(RigidBody& centre, Vec2 relativePosition) {
    _body = Object().AddComponent<RigidBody>();
    _body->Mass = RigidBody::LeastMass;
    _body->GravityScale = 0;
    _body->FreezesRotation = true;

    _spring = Object().AddComponent<SpringJoint>();
    _spring->ConnectedBody = centre;
    _spring->Frequency = SpringFrequency;
    _spring->DampingRatio = SpringDamping;

    _slider = Object().AddComponent<SliderJoint>();
    _slider->ConnectedBody = centre;
    _slider->UsesLimits = true;
    // Comes last because it writes through `_spring` and `_slider`, which must exist by then.
    ChangeRelativePosition(relativePosition);
}

void RigidbodyAnchor::AddCollider() {
    const float inwards = glm::radians(Angle());
    auto& collider = Object().AddComponent<CircleCollider>();
    collider.Radius = ColliderRadius;
    // Moved inwards by its own radius, the circle touches the outline from within. For an anchor
    // at (0, 1) the offset is (0, -0.2).
    collider.Offset = Vec2(std::cos(inwards), std::sin(inwards)) * ColliderRadius;
}

} // namespace ovelin::cellviews
