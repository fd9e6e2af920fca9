#pragma once

#include "campaign/loading/level_interface.h"

namespace ovelin::engine {
class ContainerBuilder;
}

namespace ovelin::app::MatchRegistration {

/// The game, the services and the screens of a match. Resolving `Match` starts it.
/// Throws `ArgumentOutOfRangeError` for a type of match that has no performer.
void RegisterMatch(ContainerBuilder& builder, campaign::MatchType matchType);

} // namespace ovelin::app::MatchRegistration
