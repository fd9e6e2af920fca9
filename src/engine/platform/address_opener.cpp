#include "engine/platform/address_opener.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace ovelin::engine {

void DesktopAddressOpener::Open(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        LogWarning("{} cannot be opened: {}", address, SDL_GetError());
    }
}

} // namespace ovelin::engine
