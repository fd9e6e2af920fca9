#include "engine/physics/simulation.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace ovelin::engine {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

int DepthInTree(const RigidBody* body) {
    int depth = 0;
    for (const SceneObject* above = body->Object().Parent(); above; above = above->Parent())
        ++depth;
    return depth;
}

} // namespace

Simulation::Simulation() : _world(std::make_unique<b2World>(b2Vec2(Gravity.x, Gravity.y))) {
    // A sleeping body would not notice that its joints or settings have changed.
    _world->SetAllowSleeping(false);
}

Simulation::~Simulation() = default;

void Simulation::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Physics || _bodies.empty()) return;
    for (RigidBody* body : _bodies) body->Prepare();
    for (Joint* joint : _joints) joint->Prepare();

    _world->Step(World::PhysicsStep, VelocityIterations, PositionIterations);

    // Parents first, since placing one carries its children along.
    std::ranges::stable_sort(_bodies, {}, DepthInTree);
    for (RigidBody* body : _bodies) body->PlaceObject();
}

} // namespace ovelin::engine
