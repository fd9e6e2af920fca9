#pragma once

#include "engine/container/container_builder.h"

namespace ovelin::app::MultiplayerRegistration {

/// For the application's scope. None of them opens a socket before a connect screen asks.
void RegisterServices(ContainerBuilder& builder);

/// For the main menu's scope.
void RegisterLobbyScreens(ContainerBuilder& builder);

/// For a match's scope, after the game's own registrations.
void RegisterNetworkMatch(ContainerBuilder& builder);
/// Makes those of a network match's services that nobody asks for.
void StartNetworkMatch(Scope& scope);

} // namespace ovelin::app::MultiplayerRegistration
