/*
 * Copies SDL's clipboard text into a string before the pointer gives the buffer back through
 * `SDL_free`, and logs a write that SDL refuses.
 */
#include "engine/platform/clipboard.h"

#include <memory>

#include <SDL.h>

#include "engine/core/log.h"

namespace ovelin::engine {

std::string ClipboardText() {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    LogWarning("The clipboard cannot be written: {}", SDL_GetError());
    return false;
}

} // namespace ovelin::engine
