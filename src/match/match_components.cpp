#include "match/match_components.h"

#include "engine/scene/component_registry.h"
#include "match/match_root.h"

namespace ovelin::match {

void RegisterMatchComponents(ComponentRegistry& registry) {
    registry.Register<MatchRoot>();
}

} // namespace ovelin::match
