/*
 * Declares the single entry point that registers multiplayer's components with a registry.
 */
#pragma once

#include "engine/core/namespace.h"

namespace ovelin::engine {
class ComponentRegistry;
}

namespace ovelin::multiplayer {

void RegisterMultiplayerComponents(ComponentRegistry& registry);

} // namespace ovelin::multiplayer
