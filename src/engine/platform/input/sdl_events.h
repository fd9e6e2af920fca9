#pragma once

#include <optional>

#include "engine/platform/input/input_event.h"

struct SDL_Window;
union SDL_Event;

namespace ovelin::engine {

/// The window that an event of the window or of the player is meant for; null for any other.
SDL_Window* TargetOf(const SDL_Event& event);

/// An event of `window` in the engine's terms, if the game has a use for it.
std::optional<InputEvent> Translate(const SDL_Event& event, SDL_Window& window);

/// The letter key that went down or up, as `Keyboard` names it.
std::optional<char> LetterKeyOf(const SDL_Event& event);

} // namespace ovelin::engine
