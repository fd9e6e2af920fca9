/*
 * Runs the engine in a test world and plays the user by pushing SDL events. Each action queues its
 * events first and then steps, so that the frame finds them waiting. The last pointer position is
 * kept in _pointer, because Release has no position of its own.
 */
#include "support/game/test_game.h"

#include <map>
#include <stdexcept>

#include <SDL.h>

#include "engine/render/graphics.h"
#include "engine/runtime/engine.h"

namespace ovelin::test {
namespace {

Uint32 WindowId(const World& world) {
    return world.Get<Window>().Id();
}

void Push(SDL_Event event) {
    // SDL gives 1 only for a queued event; 0 means that a filter dropped it, which would leave the
    // test waiting for input that never comes.
    if (SDL_PushEvent(&event) != 1) throw std::runtime_error(SDL_GetError());
}

IVec2 FromUpperLeft(World& world, Vec2 position) {
    const IVec2 pixel(glm::floor(position));
    // SDL counts rows from the top. With a height of 720, y = 0 becomes 719 and y = 12.7 becomes
    // 707.
    return {pixel.x, world.GetScreen().Size.y - 1 - pixel.y};
}

void PushButton(World& world, SDL_EventType type, Vec2 position) {
    const IVec2 point = FromUpperLeft(world, position);
    Push({.button = {.type = type,
                     .windowID = WindowId(world),
                     .button = SDL_BUTTON_LEFT,
                     .x = point.x,
                     .y = point.y}});
}

void PushWindowEvent(const World& world, Uint8 event) {
    Push({.window = {.type = SDL_WINDOWEVENT, .windowID = WindowId(world), .event = event}});
}

} // namespace

TestGame::TestGame(const TestGameSettings& settings)
    : TestWorld(settings.ExtraAssets), _dataFolder(settings.DataFolder.value_or(Path())) {
    InstallEngine(**this, {.Display = {.Size = settings.Size, .IsOffscreen = true},
                           .DataFolder = _dataFolder});
    Graphics::Of(**this).DrawsScreen = false;
}

void TestGame::MovePointer(Vec2 to) {
    _pointer = to;
    const IVec2 point = FromUpperLeft(**this, to);
    Push({.motion = {
              .type = SDL_MOUSEMOTION, .windowID = WindowId(**this), .x = point.x, .y = point.y}});
    Step();
}

void TestGame::Press(Vec2 at) {
    _pointer = at;
    PushButton(**this, SDL_MOUSEBUTTONDOWN, at);
    Step();
}

void TestGame::Release() {
    PushButton(**this, SDL_MOUSEBUTTONUP, _pointer);
    Step();
}

void TestGame::Tap(Vec2 at) {
    Press(at);
    Release();
}

void TestGame::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // Starting at 1 skips the point already pressed, and the last step lands exactly on `to`,
    // where the button is then released. With 0 frames the pointer never leaves `from`.
    for (int frame = 1; frame <= frames; ++frame) {
        MovePointer(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Release();
}

void TestGame::TurnWheel(Vec2 notches) {
    // Only the precise fields are filled, so fractions of a notch survive while the whole-number
    // fields stay 0.
    Push({.wheel = {.type = SDL_MOUSEWHEEL,
                    .windowID = WindowId(**this),
                    .preciseX = notches.x,
                    .preciseY = notches.y}});
    Step();
}

void TestGame::Type(std::string_view text) {
    // SDL reads up to a terminating null, which a string_view need not have.
    const std::string terminated(text);
    // An event holds only so many whole characters.
    for (std::size_t sent = 0; sent < text.size();) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT, .windowID = WindowId(**this)}};
        const std::size_t count =
            SDL_utf8strlcpy(event.text.text, &terminated[sent], sizeof event.text.text);
        // Without progress the loop would never end, for example at a null character inside the
        // text.
        if (count == 0) throw std::invalid_argument("This text cannot be typed");
        sent += count;
        Push(event);
    }
    // One step for all the pieces, so even a long text arrives within a single frame.
    Step();
}

void TestGame::PressKey(Key key) {
    const std::map<Key, SDL_Keycode> codes{
        {Key::Backspace, SDLK_BACKSPACE}, {Key::Delete, SDLK_DELETE}, {Key::Left, SDLK_LEFT},
        {Key::Right, SDLK_RIGHT},         {Key::Up, SDLK_UP},         {Key::Down, SDLK_DOWN},
        {Key::Home, SDLK_HOME},           {Key::End, SDLK_END},       {Key::Enter, SDLK_RETURN},
        {Key::Escape, SDLK_ESCAPE},       {Key::Tab, SDLK_TAB},
    };
    // A key missing from the table makes at() throw std::out_of_range before anything is pushed.
    Push(
        {.key = {
             .type = SDL_KEYDOWN, .windowID = WindowId(**this), .keysym = {.sym = codes.at(key)}}});
    Step();
}

void TestGame::Resize(IVec2 size) {
    (*this)->Get<Window>().Resize(size);
    Step();
}

void TestGame::SetMinimized(bool isMinimized) {
    PushWindowEvent(**this, isMinimized ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED);
    Step();
}

void TestGame::Close() {
    PushWindowEvent(**this, SDL_WINDOWEVENT_CLOSE);
    Step();
}

} // namespace ovelin::test
