#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class b2Body;

namespace ovelin::engine {

/// Moves its object in the x-y plane under gravity, forces, joints and collisions. Its shape is
/// that of the `SolidCollider`s beside it. Whoever moves the object takes the body along.
class RigidBody final : public Component {
public:
    /// What a smaller mass counts as.
    static constexpr float LeastMass = 0.0001f;

    /// Without one it is the area of the colliders, or 1 when there are none.
    std::optional<float> Mass;
    float GravityScale = 1;
    /// About the share of its speed that it loses in a second.
    float Drag = 0;
    bool FreezesRotation = false;

    /// Pushes its centre of mass during the next physics step. A body that is not running is not
    /// pushed, and stands still.
    void AddForce(Vec2 force);
    /// The same, away from `origin`: `strength` there, and less and less up to `radius`.
    void AddExplosionForce(float strength, Vec2 origin, float radius);
    Vec2 Velocity() const;

    void Fields(FieldList& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Joint;
    friend class Simulation;
    friend class SolidCollider;

    /// Hands the solver what has changed since the last step.
    void Prepare();
    void RebuildShapes();
    void Weigh();
    void PlaceObject();

    b2Body* _body = nullptr;
    bool _areShapesStale = true;
    /// The transform's version when it last agreed with the solver.
    std::optional<std::uint32_t> _placedVersion;
};

} // namespace ovelin::engine
