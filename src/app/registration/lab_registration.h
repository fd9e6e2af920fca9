#pragma once

#include "engine/container/container_builder.h"

/// The services of the main menu.
namespace ovelin::app::LabRegistration {

/// Registers the `LabFactory` in the application's scope.
void RegisterLab(ContainerBuilder& builder);
/// Fills the scope that the factory opens for each visit.
void RegisterLabInScope(ContainerBuilder& builder);

} // namespace ovelin::app::LabRegistration
