/*
 * Asks SDL for two folders and copies each path out of SDL's buffer. A missing data folder comes
 * back as nothing, so the caller can go on without saving, while a missing program folder ends in
 * an exception.
 */
#include "engine/platform/desktop/folders.h"

#include <SDL.h>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/platform/sdl_memory.h"

namespace ovelin::engine {

std::optional<std::filesystem::path> UserDataFolder(const std::string& application) {
    const SdlMemory<char> folder(SDL_GetPrefPath(nullptr, application.c_str()));
    if (folder) return folder.get();
    LogError("There is no folder to save progress and settings in: {}", SDL_GetError());
    return std::nullopt;
}

std::filesystem::path ProgramFolder() {
    const SdlMemory<char> folder(SDL_GetBasePath());
    if (folder) return folder.get();
    throw DataError(fmt::format("The program's own folder is unknown: {}", SDL_GetError()));
}

} // namespace ovelin::engine
