/*
 * Hands the concrete physics components to the registry; the abstract `Collider`, `SolidCollider`
 * and `Joint` cannot be created and are left out.
 */
#include "engine/physics/physics_components.h"

#include "engine/physics/joints.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/solid_colliders.h"
#include "engine/scene/component_registry.h"

namespace ovelin::engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<PolygonCollider, BoxCollider, CircleCollider>();
    registry.Register<RigidBody, SpringJoint, SliderJoint>();
}

} // namespace ovelin::engine
