#pragma once

#include "campaign/loading/level_interface.h"

namespace ovelin::engine {
class ContainerBuilder;
}

namespace ovelin::app::MatchRegistration {

/// The game, the services and the screens of a match. Resolving `Match` starts it.
/// Throws `ArgumentOutOfRangeError` for a type of match that has no performer.
void RegisterMatch(ContainerBuilder& builder, campaign::MatchType matchType);

/// The `ProgressIndicatorFactory`. Only a level whose goal is a score has an indicator.
void RegisterProgressIndicator(ContainerBuilder& builder);

} // namespace ovelin::app::MatchRegistration
