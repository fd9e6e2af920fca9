#include "engine/physics/physics_components.h"

#include "engine/physics/polygon_collider.h"
#include "engine/scene/component_registry.h"

namespace ovelin::engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<PolygonCollider>();
}

} // namespace ovelin::engine
