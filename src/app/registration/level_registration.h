#pragma once

#include "campaign/loading/level_interface.h"

namespace ovelin::engine {
class ContainerBuilder;
}

namespace ovelin::app::LevelRegistration {

/// The application's `LevelFactory`. It checks the loaded level first, and throws `DataError` for
/// one that cannot be played.
void RegisterLevel(ContainerBuilder& builder);

/// What outlasts the restarts of a level, and the factory of its matches.
void RegisterLevelInScope(ContainerBuilder& builder, campaign::MatchType matchType,
                          const campaign::LevelDataPtr& level);

} // namespace ovelin::app::LevelRegistration
