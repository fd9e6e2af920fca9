#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/system.h"

class b2World;

namespace ovelin::engine {

class Joint;
class RigidBody;

/// Moves a world's rigid bodies at every physics step. The first body or joint adds it, so a world
/// without them has none.
class Simulation final : public ISystem {
public:
    static constexpr Vec2 Gravity{0, -9.81f};

    Simulation();
    ~Simulation() override;

    void OnPhase(FramePhase phase) override;

private:
    friend class Joint;
    friend class RigidBody;

    std::unique_ptr<b2World> _world;
    std::vector<RigidBody*> _bodies;
    std::vector<Joint*> _joints;
};

} // namespace ovelin::engine
