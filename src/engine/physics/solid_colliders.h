#pragma once

#include "engine/physics/collider.h"

class b2Body;

namespace ovelin::engine {

/// A collider that also gives the `RigidBody` beside it a shape, with which it bumps into other
/// bodies. The body takes its measures at the first physics step after the collider is enabled.
class SolidCollider : public Collider {
public:
    /// Of its middle, in the object's own space.
    Vec2 Offset{0};

    Vec3 ClosestPoint(Vec3 point) const final;
    bool Contains(Vec2 localPoint) const final;

    void Fields(FieldList& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RigidBody;

    /// The point of the shape that is nearest to another, both counted from its middle.
    virtual Vec2 Confine(Vec2 point) const = 0;
    virtual void AddTo(b2Body& body, Vec2 scale) const = 0;
    void TellBody() const;
};

class CircleCollider final : public SolidCollider {
public:
    float Radius = 0.5f;

    void Fields(FieldList& fields) override;

private:
    Vec2 Confine(Vec2 point) const override;
    void AddTo(b2Body& body, Vec2 scale) const override;
};

class BoxCollider final : public SolidCollider {
public:
    Vec2 Size{1};

    void Fields(FieldList& fields) override;

private:
    Vec2 Confine(Vec2 point) const override;
    void AddTo(b2Body& body, Vec2 scale) const override;
};

} // namespace ovelin::engine
