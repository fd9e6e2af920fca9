/*
 * Registers the bone follower and both components that show a rig, so one call covers the whole
 * skeleton folder.
 */
#include "engine/skeleton/skeleton_components.h"

#include "engine/scene/component_registry.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/rig_graphic.h"
#include "engine/skeleton/rig_renderer.h"

namespace ovelin::engine {

void RegisterSkeletonComponents(ComponentRegistry& registry) {
    registry.Register<BoneFollower, RigGraphic, RigRenderer>();
}

} // namespace ovelin::engine
