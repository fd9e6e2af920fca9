#pragma once

#include <optional>
#include <string>

#include "engine/core/namespace.h"
#include "engine/net/endpoint.h"

namespace ovelin::engine {
class ComponentRegistry;
class World;
} // namespace ovelin::engine

namespace ovelin::app {

/// The components of every layer above the engine.
void RegisterGameComponents(ComponentRegistry& registry);

/// Registers them in a world that has the engine, and loads the first scene of the build.
/// Without a master server there is no multiplayer. Throws `DataError`.
void StartGame(World& world, const std::optional<ServerAddress>& masterServer = std::nullopt);

/// The same for a level on its own, whose match begins in the first frame. `scene` is a file, or
/// else a scene's path in the assets, either with or without its extension. A file that the assets
/// hold is played as their scene, with its lesson; any other file without one. Throws `DataError`
/// when that is missing or cannot be played.
void StartLevel(World& world, const std::string& scene);

} // namespace ovelin::app
