/*
 * Hands memory back to SDL's own allocator, as `SDL_free` requires.
 */
#include "engine/platform/sdl_memory.h"

#include <SDL.h>

namespace ovelin::engine {

void SdlFree::operator()(void* memory) const {
    SDL_free(memory);
}

} // namespace ovelin::engine
