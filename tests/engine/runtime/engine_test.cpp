/*
 * Runs a whole game with a small window and checks what passes between it and the outside: input,
 * taps, pictures and saved preferences. TestGame plays the part of the player and the window
 * system, and the tests read the result from the engine's own services.
 */
#include <gmock/gmock.h>

#include "engine/platform/input/input.h"
#include "engine/platform/preferences/preferences.h"
#include "engine/render/graphics.h"
#include "engine/runtime/engine.h"
#include "engine/ui/widgets/button.h"
#include "support/game/test_game.h"
#include "support/picture/picture.h"

namespace ovelin::test {
namespace {

TEST(Engine, HearsThePlayerInAResizedWindow) {
    TestGame game({.Size = {64, 36}});
    const auto& input = game->Get<Input>();
    game.Resize({128, 72});

    // The drag ends beyond the old width of 64, so a position still bound to the first size would
    // show. Positions name the centre of a pixel, hence the added half.
    game.Drag({10, 10}, {100, 60});
    EXPECT_TRUE(input.PointerWentUp());
    EXPECT_EQ(input.PointerPosition(), Vec2(100.5f, 60.5f));

    game.TurnWheel({0, -2});
    EXPECT_EQ(input.Wheel(), Vec2(0, -2));

    const std::string text = "Клетки делятся и прыгают по полю";
    game.Type(text);
    std::string typed;
    // The text may arrive in several keystrokes, so they are joined; no two-byte letter may be
    // lost or split.
    for (const Keystroke& keystroke : input.Keystrokes()) typed += keystroke.Text;
    EXPECT_EQ(typed, text);
}

constexpr const char* CornerButton = R"({"components": {"Canvas": {}}, "children": [{"components": {
    "RectTransform": {"Anchor": "TopRight", "Size": [20, 20]},
    "Image": {"Color": "#00FF00"}, "Button": {}}}]})";

TEST(Engine, ShowsAButtonWhereATapFindsItAfterAResize) {
    TestGame game({.Size = {64, 36}});
    int clicks = 0;
    game.Make(CornerButton).GetComponentInChildren<Button>()->Clicked.AddListener([&] {
        ++clicks;
    });
    game.Resize({128, 72});

    EXPECT_THAT(PixelAt(Capture(*game), {120, 65}), IsColor("#00FF00"));
    // This was inside the button before the window grew; the button now covers 108 to 128 across
    // and 52 to 72 up.
    game.Tap({60, 30});
    EXPECT_EQ(clicks, 0);
    game.Tap({120, 65});
    EXPECT_EQ(clicks, 1);
}

TEST(Engine, DrawsNothingWhileMinimized) {
    TestGame game({.Size = {64, 36}});
    // The button gives the restored window something to draw, without which the last check could
    // not hold.
    game.Make(CornerButton);
    Graphics& graphics = Graphics::Of(*game);
    graphics.DrawsScreen = true;

    game.SetMinimized(true);
    EXPECT_EQ(graphics.DrawCalls(), 0);
    game.SetMinimized(false);
    EXPECT_GT(graphics.DrawCalls(), 0);
}

TEST(Engine, SavesWhatIsWrittenWhileQuitting) {
    struct Farewell final : Component {
        void OnApplicationQuit() override { GetWorld().Get<Preferences>().SetInt("Runs", 1); }
    };
    const TempFolder folder;
    {
        // The end of this block quits the first game. Preferences must reach the disk after
        // OnApplicationQuit has run, or the second game on the same folder would not find the
        // value.
        TestGame game({.Size = {64, 36}, .DataFolder = folder.Path()});
        game->GetScenes().CreateObject("Root").AddComponent<Farewell>();
    }
    const TestGame restarted({.Size = {64, 36}, .DataFolder = folder.Path()});
    EXPECT_EQ(restarted->Get<Preferences>().GetInt("Runs"), 1);
}

} // namespace
} // namespace ovelin::test
