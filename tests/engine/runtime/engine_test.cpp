#include <gmock/gmock.h>

#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/engine.h"
#include "support/game/test_game.h"

namespace ovelin::test {
namespace {

TEST(Engine, HearsThePlayerInAResizedWindow) {
    TestGame game({.Size = {64, 36}});
    const auto& input = game->Get<Input>();
    game.Resize({128, 72});

    game.Drag({10, 10}, {100, 60});
    EXPECT_TRUE(input.PointerWentUp());
    EXPECT_EQ(input.PointerPosition(), Vec2(100.5f, 60.5f));

    game.TurnWheel({0, -2});
    EXPECT_EQ(input.Wheel(), Vec2(0, -2));

    const std::string text = "Клетки делятся и прыгают по полю";
    game.Type(text);
    std::string typed;
    for (const Keystroke& keystroke : input.Keystrokes()) typed += keystroke.Text;
    EXPECT_EQ(typed, text);
}

TEST(Engine, SavesWhatIsWrittenWhileQuitting) {
    struct Farewell final : Component {
        void OnApplicationQuit() override { GetWorld().Get<Preferences>().SetInt("Runs", 1); }
    };
    const TempFolder folder;
    {
        TestGame game({.Size = {64, 36}, .DataFolder = folder.Path()});
        game->GetScenes().CreateObject("Root").AddComponent<Farewell>();
    }
    const TestGame restarted({.Size = {64, 36}, .DataFolder = folder.Path()});
    EXPECT_EQ(restarted->Get<Preferences>().GetInt("Runs"), 1);
}

} // namespace
} // namespace ovelin::test
