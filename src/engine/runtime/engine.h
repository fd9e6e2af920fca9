#pragma once

#include <filesystem>
#include <optional>

#include "engine/platform/device.h"
#include "engine/platform/window.h"

namespace ovelin::engine {

class World;

struct EngineSettings {
    /// With an offscreen window, sound too goes to memory and not to a device.
    WindowSettings Display;
    /// Holds the preference store. Without one, nothing outlasts the run.
    std::optional<std::filesystem::path> DataFolder;
    /// Where the `SimpleFileLogger` writes, in place of `log.txt` in the data folder. A world with
    /// neither has no such logger.
    std::optional<std::filesystem::path> LogFile;
    Device Machine;
};

/// Gives a new world all of the engine's systems and components. Throws `DisplayError`.
void InstallEngine(World& world, const EngineSettings& settings);

} // namespace ovelin::engine
