#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// The player's own folder for the application's data, such as `~/.local/share/<application>`.
/// It is made if need be; when that fails, an error is logged and there is none.
std::optional<std::filesystem::path> UserDataFolder(const std::string& application);

/// The folder of the running executable, with links resolved. Throws `DataError`.
std::filesystem::path ProgramFolder();

} // namespace ovelin::engine
