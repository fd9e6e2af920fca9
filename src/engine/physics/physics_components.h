/*
 * Declares the registration of the physics components with a `ComponentRegistry`.
 */
#pragma once

#include "engine/core/namespace.h"

namespace ovelin::engine {

class ComponentRegistry;

void RegisterPhysicsComponents(ComponentRegistry& registry);

} // namespace ovelin::engine
