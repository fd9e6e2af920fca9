#pragma once

#include "engine/core/namespace.h"

namespace ovelin::engine {
class ContainerBuilder;
}
namespace ovelin::foundation {
class IExecutor;
}

namespace ovelin::app::GameRegistration {

/// The game of the loaded level, by the rules that its mode and goal call for, with its search and
/// what fills its board. The scope also needs a `MatchRoot`.
///
/// As it stands the game has no views, and all its players are at this device: a later registration
/// of `ICellViewFactory` or `IPlayerChainFactory` changes that. `executor` is one of the constants.
void RegisterGame(ContainerBuilder& builder, const foundation::IExecutor& executor);

} // namespace ovelin::app::GameRegistration
