/*
 * Passes text to and from SDL's clipboard. A null from SDL is read as empty text, so callers of
 * the read need no null check.
 */
#include "engine/platform/desktop/clipboard.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/platform/sdl_memory.h"

namespace ovelin::engine {

std::string ClipboardText() {
    const SdlMemory<char> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

bool SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    LogWarning("The clipboard cannot be written: {}", SDL_GetError());
    return false;
}

} // namespace ovelin::engine
