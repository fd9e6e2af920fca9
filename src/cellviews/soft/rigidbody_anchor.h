#pragma once

#include "engine/physics/joints.h"

namespace ovelin::cellviews {

/// A point of a soft cell's outline: a nearly weightless body that slides on a spring along the
/// line from its place of rest to the cell's centre.
class RigidbodyAnchor final : public Component {
public:
    /// Makes one below `parent`, which must have a `RigidBody`.
    static RigidbodyAnchor& Create(SceneObject& parent, Vec3 relativePosition, bool withCollider);

    RigidBody& Body() const { return *_body; }
    SpringJoint& Spring() const { return *_spring; }
    SliderJoint& Slider() const { return *_slider; }
    /// The direction from it to the centre, in degrees from 0 to 360.
    float Angle() const { return _slider->Angle; }
    /// Its place of rest.
    Vec3 RelativePosition() const { return {_relativePosition, 0}; }

    /// These leave it to the joints to move the anchor.
    void ChangeRelativePosition(Vec2 position);
    void ChangeRadius(float newRadius);
    /// Also multiplies the damping, by twice as much.
    void MultiplyFrequency(float multiplier);

private:
    void Initialize(RigidBody& centre, Vec2 relativePosition);
    void AddCollider();

    Vec2 _relativePosition{0};
    Handle<RigidBody> _body;
    Handle<SpringJoint> _spring;
    Handle<SliderJoint> _slider;
};

} // namespace ovelin::cellviews
