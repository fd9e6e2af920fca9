#include "engine/platform/address_opener.h"

#include <cstdlib>
#include <sstream>

#include <SDL.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace ovelin::engine {
namespace {

/// SDL leaves the work to this program, and reports success even when there is none.
constexpr const char* DesktopOpener = "xdg-open";

bool IsInstalled(const char* program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access(fmt::format("{}/{}", folder, program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

} // namespace

void DesktopAddressOpener::Open(const std::string& address) {
    if (!IsInstalled(DesktopOpener)) {
        LogWarning("{} cannot be opened: {} is not installed", address, DesktopOpener);
    } else if (SDL_OpenURL(address.c_str()) != 0) {
        LogWarning("{} cannot be opened: {}", address, SDL_GetError());
    }
}

} // namespace ovelin::engine
