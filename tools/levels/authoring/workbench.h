#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/world.h"

namespace ovelin::levels {

/// A world in which one level lies open. No time passes in it, so no match begins.
/// It belongs to the thread that made it.
class Workbench {
public:
    /// `root` holds the `Assets` folder.
    explicit Workbench(const std::filesystem::path& root);

    Scenes& GetScenes() { return _world.GetScenes(); }
    /// Takes the place of the open level. Throws `DataError`.
    void Load(const std::string& path, const std::string& text);

private:
    World _world;
};

} // namespace ovelin::levels
