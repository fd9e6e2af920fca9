/*
 * Turns SDL events into the engine's input events. `TargetOf` finds the window an event belongs
 * to, and `Translate` needs that window to convert pointer positions. Letter keys take a separate
 * path through `LetterKeyOf`, which goes by the key's place and not by what it types.
 */
#include "engine/platform/input/sdl_events.h"

#include <SDL.h>

#include "engine/platform/desktop/clipboard.h"

namespace ovelin::engine {
namespace {

/// From the desktop's units, counted from the upper left, to the middle of that place in pixels.
Vec2 ToScreen(IVec2 point, SDL_Window& window) {
    IVec2 units;
    IVec2 pixels;
    SDL_GetWindowSize(&window, &units.x, &units.y);
    SDL_GL_GetDrawableSize(&window, &pixels.x, &pixels.y);
    // Flips the rows and moves to the middle of the unit, then scales. In a window of 800x600
    // units with 1600x1200 pixels, (10, 20) becomes (10.5, 579.5) and then (21, 1159). The lower
    // bound of 1 prevents a division by zero.
    const Vec2 fromLowerLeft = Vec2(point.x, units.y - 1 - point.y) + 0.5f;
    return fromLowerLeft * (Vec2(pixels) / Vec2(glm::max(units, 1)));
}

Key ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        default: return Key::None;
    }
}

bool IsPaste(const SDL_Keysym& key) {
    // A layout without Latin letters has no V, and uses the key in its place.
    constexpr SDL_Keycode lastAscii = 127;
    // A Latin layout goes by its own V: on Dvorak the key in that place gives k, an ASCII code,
    // and does not paste.
    const bool isV = key.sym == SDLK_v || (key.sym > lastAscii && key.scancode == SDL_SCANCODE_V);
    return isV && (key.mod & KMOD_CTRL) != 0;
}

std::optional<InputEvent> ToKeystroke(const SDL_Keysym& key) {
    // Pasted text travels as typed text does. With an empty clipboard the keystroke has neither a
    // key nor text.
    if (IsPaste(key)) return Keystroke{.Text = ClipboardText()};
    if (const Key code = ToKey(key.sym); code != Key::None) return Keystroke{.Code = code};
    // Keys that type characters end here, since their text arrives separately as `SDL_TEXTINPUT`
    // and would otherwise count twice.
    return std::nullopt;
}

} // namespace

SDL_Window* TargetOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT: return SDL_GetWindowFromID(event.window.windowID);
        case SDL_MOUSEMOTION: return SDL_GetWindowFromID(event.motion.windowID);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return SDL_GetWindowFromID(event.button.windowID);
        case SDL_MOUSEWHEEL: return SDL_GetWindowFromID(event.wheel.windowID);
        case SDL_KEYUP:
        case SDL_KEYDOWN: return SDL_GetWindowFromID(event.key.windowID);
        case SDL_TEXTINPUT: return SDL_GetWindowFromID(event.text.windowID);
        default: return nullptr;
    }
}

std::optional<char> LetterKeyOf(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return std::nullopt;
    // Scancodes name physical places and run from A to Z without a gap. On a French keyboard the
    // key marked Q sits in the place of A and gives 'A'.
    const SDL_Scancode place = event.key.keysym.scancode;
    if (place < SDL_SCANCODE_A || place > SDL_SCANCODE_Z) return std::nullopt;
    return static_cast<char>('A' + (place - SDL_SCANCODE_A));
}

std::optional<InputEvent> Translate(const SDL_Event& event, SDL_Window& window) {
    using enum PointerEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return PointerEvent{Move, ToScreen({event.motion.x, event.motion.y}, window)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? Press : Release,
                                ToScreen({event.button.x, event.button.y}, window)};
        case SDL_MOUSEWHEEL: return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_KEYDOWN: return ToKeystroke(event.key.keysym);
        case SDL_TEXTINPUT: return Keystroke{.Text = event.text.text};
        default: return std::nullopt;
    }
}

} // namespace ovelin::engine
