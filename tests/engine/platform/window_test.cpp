/*
 * Tests an offscreen window together with SDL's events and OpenGL. Each test builds a game with a
 * window and an input, pushes made-up SDL events that carry the window's id, and steps the game to
 * have them delivered. Drawing and reading pixels go to the OpenGL context that is current, which
 * a new window or a step of its game switches.
 */
#include <array>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/platform/desktop/clipboard.h"
#include "engine/platform/input/input.h"
#include "engine/platform/input/keyboard.h"
#include "engine/platform/window.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using Pixel = std::array<GLubyte, 4>;
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

struct Desktop {
    // The game comes first among the members because the window and the input are added to it.
    explicit Desktop(IVec2 size)
        : Frame(Game->Add<Window>(*Game, WindowSettings{.Size = size, .IsOffscreen = true})),
          Player(Game->Add<Input>()) {}

    TestWorld Game;
    Window& Frame;
    Input& Player;
};

void Fill(Pixel color) {
    const Vec4 channels = Vec4(color[0], color[1], color[2], color[3]) / 255.0f;
    glClearColor(channels.r, channels.g, channels.b, channels.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

Pixel PixelAt(IVec2 place) {
    Pixel pixel{};
    // OpenGL counts rows from the bottom, while the events below count them from the top.
    glReadPixels(place.x, place.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
}

void Push(SDL_Event event) {
    // A failed assertion leaves only this function; the test itself goes on.
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

void PushPress(const Window& window, Uint8 button, IVec2 at) {
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .windowID = window.Id(),
                     .button = button,
                     .x = at.x,
                     .y = at.y}});
}

TEST(Window, KeepsItsGraphicsObjectsAndDrawsEverywhereAfterGrowing) {
    Desktop desktop({64, 32});
    EXPECT_EQ(desktop.Game->GetScreen().Size, IVec2(64, 32));
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // A generated name becomes a texture only once it is bound; without this the last check would
    // fail in any case.
    glBindTexture(GL_TEXTURE_2D, texture);

    desktop.Frame.Resize({200, 100});
    desktop.Game.Step();
    Fill(Red);

    EXPECT_EQ(desktop.Game->GetScreen().Size, IVec2(200, 100));
    // The farthest corner lies outside the old 64 by 32 area, so an outdated viewport or surface
    // would show here.
    EXPECT_EQ(PixelAt({199, 99}), Red);
    // The name is known only to the context it was made in, so this shows that resizing kept the
    // context.
    EXPECT_TRUE(glIsTexture(texture));
}

TEST(Window, HasItsOwnPictureAndEventsBesideAnother) {
    Desktop first({64, 32});
    Fill(Red);
    {
        Desktop second({64, 32});
        Fill(Blue);
        PushPress(second.Frame, SDL_BUTTON_LEFT, {1, 1});

        // This step finds the other window's press in SDL's shared queue and must leave it for
        // that window.
        first.Game.Step();
        EXPECT_EQ(PixelAt({0, 0}), Red);
        EXPECT_FALSE(first.Player.PointerWentDown());
        second.Game.Step();
        EXPECT_EQ(PixelAt({0, 0}), Blue);
        EXPECT_TRUE(second.Player.PointerWentDown());
    }
    // The context of the destroyed window was the current one, so the first has to make its own
    // current again.
    first.Game.Step();
    EXPECT_EQ(PixelAt({0, 0}), Red);
}

TEST(Window, ReportsTheLeftButtonFromTheLowerLeft) {
    Desktop desktop({64, 32});
    PushPress(desktop.Frame, SDL_BUTTON_RIGHT, {5, 5});
    PushPress(desktop.Frame, SDL_BUTTON_LEFT, {10, 0});
    desktop.Game.Step();

    EXPECT_TRUE(desktop.Player.PointerWentDown());
    // The pixel's centre counts, and y is turned over: 32 - 0 - 0.5 = 31.5. The right button's
    // press at (5, 5) leaves no trace.
    EXPECT_EQ(desktop.Player.PointerPosition(), Vec2(10.5f, 31.5f));
}

TEST(Window, PassesOnEditingKeysAndPastesInAnyLayout) {
    Desktop desktop({64, 32});
    ASSERT_TRUE(SetClipboardText("1234"));
    // Two of the five paste. A plain V is no editing key. With Ctrl, the letter of the layout
    // decides, and the key's position only if that letter is not Latin: the Cyrillic one on the V
    // key pastes, the K there does not.
    const SDL_Keysym keys[] = {
        {.sym = SDLK_v},
        {.sym = SDLK_KP_ENTER},
        {.sym = SDLK_v, .mod = KMOD_LCTRL},
        {.scancode = SDL_SCANCODE_V, .sym = U'м', .mod = KMOD_RCTRL},
        {.scancode = SDL_SCANCODE_V, .sym = SDLK_k, .mod = KMOD_LCTRL},
    };
    for (const SDL_Keysym& key : keys) {
        Push({.key = {.type = SDL_KEYDOWN, .windowID = desktop.Frame.Id(), .keysym = key}});
    }
    desktop.Game.Step();

    const Keystroke paste{.Text = "1234"};
    EXPECT_THAT(desktop.Player.Keystrokes(),
                testing::ElementsAre(Keystroke{Key::Enter}, paste, paste));
}

TEST(Window, HoldsALetterKeyUntilItComesUpInAnyLayout) {
    Desktop desktop({64, 32});
    // The key in W's position, which types Z on a French keyboard. Held keys go by position,
    // unlike the paste shortcut.
    const SDL_Keysym key{.scancode = SDL_SCANCODE_W, .sym = SDLK_z};
    for (const SDL_EventType type : {SDL_KEYDOWN, SDL_KEYUP}) {
        Push({.key = {.type = type, .windowID = desktop.Frame.Id(), .keysym = key}});
        // The second step shows that the key stays held beyond the frame in which its event came.
        desktop.Game.Step(2);
        EXPECT_EQ(desktop.Game->Get<Keyboard>().IsHeld('W'), type == SDL_KEYDOWN);
    }
}

} // namespace
} // namespace ovelin::test
