/*
 * Registers the match root and then the components of the match's screens with the registry it is
 * given.
 */
#include "match/match_components.h"

#include "engine/scene/component_registry.h"
#include "match/match_root.h"
#include "match/screens/screen_components.h"

namespace ovelin::match {

void RegisterMatchComponents(ComponentRegistry& registry) {
    registry.Register<MatchRoot>();
    RegisterMatchScreenComponents(registry);
}

} // namespace ovelin::match
