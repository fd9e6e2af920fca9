#pragma once

#include "engine/physics/rigid_body.h"

class b2Joint;

namespace ovelin::engine {

/// Ties the origin of the body beside it to that of another, for as long as all three are running.
/// The two do not collide. A change of any field holds from the next physics step.
class Joint : public Component {
public:
    Handle<RigidBody> ConnectedBody;

    void Fields(FieldList& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RigidBody;
    friend class Simulation;

    virtual b2Joint* Create(b2Body& own, b2Body& connected) = 0;
    virtual void Configure(b2Joint& joint) const = 0;
    /// Whether something has changed that `Configure` cannot pass on.
    virtual bool IsOutdated() const { return false; }

    void Prepare();
    bool Holds(const b2Body& body) const;
    void Release();

    b2Joint* _joint = nullptr;
};

/// Pulls or pushes two bodies towards a distance.
class SpringJoint final : public Joint {
public:
    float Distance = 1;
    /// Swings in a second.
    float Frequency = 1;
    /// At 0 it swings on and on, and at 1 it just does not overshoot.
    float DampingRatio = 0;

    void Fields(FieldList& fields) override;

private:
    b2Joint* Create(b2Body& own, b2Body& connected) override;
    void Configure(b2Joint& joint) const override;
};

/// Keeps the connected body on a line through this one, and keeps the two from turning apart.
class SliderJoint final : public Joint {
public:
    /// Of the line: degrees anticlockwise from this object's x axis.
    float Angle = 0;
    /// How far along the line the connected body may be, at least and at most.
    Vec2 Limits{0};
    bool UsesLimits = false;

    void Fields(FieldList& fields) override;

private:
    b2Joint* Create(b2Body& own, b2Body& connected) override;
    void Configure(b2Joint& joint) const override;
    bool IsOutdated() const override { return Angle != _createdAngle; }

    float _createdAngle = 0;
};

} // namespace ovelin::engine
