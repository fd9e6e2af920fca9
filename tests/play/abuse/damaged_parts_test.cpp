#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "campaign/loading/scene_loader.h"
#include "engine/platform/window.h"
#include "support/play/running_game.h"
#include "support/project_root.h"

namespace ovelin::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

constexpr IVec2 TinyScreen{128, 72};

/// What is logged when a level is opened in a game one of whose files below `Assets/` reads
/// `text`, until the game is back in the main menu. Throws if it never comes back.
std::vector<std::string> ErrorsOfOpening(const std::string& level, const std::string& file,
                                         const std::string& text) {
    RunningGame game({.Size = TinyScreen, .ExtraAssets = {{file, text}}});
    game.FinishLoading();
    game.OpenLevel(fmt::format("Assets/Levels/{}.scene", level));
    game.FinishLoading();
    game.StepUntil([&] { return game.LoadedScene() == campaign::SceneLoader::MainMenuScene; }, 15);
    return game.TakeErrors();
}

/// A view whose template has lost its rig cannot be made, and the level that needs it is left for
/// the main menu before anything of the view has run.
TEST(DamagedParts, AnEmptiedViewTemplateLeadsBackToTheMenu) {
    const struct {
        const char* Template;
        const char* Level;
    } cases[] = {
        {"GoodCellView", "Part_1.1_Sleep_All/Level1"},
        {"BadCellView", "Part_1.3_All/Level11"},
        {"PuzzleCellView", "Part_1.2_Sleep_Paint/Level10"},
        {"BombCellView", "Part_2.1_Sleep_All/Level4"},
        {"JellyCellView", "Part_1.5_Classic/Level25"},
        {"TeleportSocketView_Blue", "Part_2.1_Sleep_All/Level1"},
        {"MoleculeCellView", "Part_2.2_Sleep_Paint/Level1"},
    };
    for (const auto& [name, level] : cases) {
        for (const char* text : {"{}", R"({"components": {}})"}) {
            SCOPED_TRACE(fmt::format("{} as {}", name, text));
            const std::string file = fmt::format("Templates/Residents/{}.template", name);
            EXPECT_THAT(
                ErrorsOfOpening(level, file, text),
                Contains(AllOf(HasSubstr(level), HasSubstr(fmt::format("{}.template", name)))));
        }
    }
}

/// A level whose pause button cannot be made, whose countdown lacks a bullet, or whose in-game
/// menu never comes, is left for the main menu, also while the level's own load is still
/// uncovering the screen.
TEST(DamagedParts, AMatchScreenThatCannotLoadLeadsBackToTheMenu) {
    const std::string folder = "Templates/Match/Screens/";
    std::string countdown =
        ReadFile(ProjectRoot() / "Assets" / folder / "RemainingMovesView.template");
    const std::string bullet = R"("Good": "GoodBullet")";
    countdown.replace(countdown.find(bullet), bullet.size(), R"("Good": null)");

    // The countdown is refused in a screen that is loaded apart, so that the level is left with a
    // message of its own.
    const struct {
        const char* Template;
        std::string Text;
        const char* Complaint;
        bool IsTheLevelsReason;
    } cases[] = {
        {"PauseButtonView", "{}", "has no PauseButtonView", true},
        {"RemainingMovesView", countdown,
         R"(RemainingMovesView.template: components.RemainingMovesView: the field "Good" names nothing)",
         false},
        {"InGameMenuView", "{}", "The in-game menu was still not ready after", true},
    };
    for (const auto& [name, text, complaint, isTheLevelsReason] : cases) {
        SCOPED_TRACE(name);
        const std::string file = fmt::format("{}{}.template", folder, name);
        const std::vector<std::string> errors =
            ErrorsOfOpening("Part_1.1_Sleep_All/Level1", file, text);
        const auto left = HasSubstr("The level cannot be played");
        if (isTheLevelsReason) {
            EXPECT_THAT(errors, Contains(AllOf(left, HasSubstr(complaint))));
        } else {
            EXPECT_THAT(errors, Contains(left));
            EXPECT_THAT(errors, Contains(HasSubstr(complaint)));
        }
    }
}

/// A main menu that never finishes its load, that has no camera, or whose sounds cannot be made,
/// ends the game with a message, as one that cannot be read does.
TEST(DamagedParts, AMainMenuThatCannotLoadEndsTheGameWithAFailure) {
    std::string menu = ReadFile(ProjectRoot() / campaign::SceneLoader::MainMenuScene);
    const std::string screen = R"("ChapterSelectionScreen": {)";
    menu.replace(menu.find(screen), screen.size(), screen + R"("Enabled": false, )");
    std::string withoutCamera = ReadFile(ProjectRoot() / campaign::SceneLoader::MainMenuScene);
    const std::string camera = R"("Laboratory": {"MainCamera": "MainCamera"})";
    withoutCamera.replace(withoutCamera.find(camera), camera.size(),
                          R"("Laboratory": {"MainCamera": null})");

    const struct {
        const char* File;
        std::string Text;
        const char* Named;
    } cases[] = {
        {"Scenes/MainMenu.scene", menu, "chapters"},
        {"Scenes/MainMenu.scene", withoutCamera, R"(the field "MainCamera" names nothing)"},
        {"Sounds/OvelinSounds.template", "{}", "OvelinSounds.template"},
    };
    for (const auto& [file, text, named] : cases) {
        SCOPED_TRACE(file);
        RunningGame game({.Size = TinyScreen, .ExtraAssets = {{file, text}}});
        game.StepUntil([&] { return game->Get<Window>().IsCloseRequested(); }, 30);
        EXPECT_TRUE(game->Get<Window>().HasFailed());
        // What the menu's components say of the services that never came follows, in the last
        // frame.
        EXPECT_THAT(game.TakeErrors(), Contains(AllOf(HasSubstr("main menu"), HasSubstr(named))));
    }
}

} // namespace
} // namespace ovelin::test
