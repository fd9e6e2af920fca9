#pragma once

#include "engine/core/namespace.h"

namespace ovelin::engine {
class ComponentRegistry;
class World;
} // namespace ovelin::engine

namespace ovelin::app {

/// The components of every layer above the engine.
void RegisterGameComponents(ComponentRegistry& registry);

/// Registers them in a world that has the engine, and loads the first scene of the build.
/// Throws `DataError`.
void StartGame(World& world);

} // namespace ovelin::app
