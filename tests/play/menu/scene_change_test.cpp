/*
 * Drives whole simulated games through changes of scene and checks where each change ends: in the
 * level, back in the menu with a message, or with the window closing as failed. The tests start a
 * change by a button or through SceneLoader, step the game until the change is over, and then look
 * at the loaded scenes, the shown texts and the logged errors. Faults are planted when a game is
 * constructed, through Replace for services and ExtraAssets for broken files.
 */
#include <gmock/gmock.h>

#include "campaign/options/options_popup.h"
#include "engine/core/error.h"
#include "engine/platform/window.h"
#include "foundation/animation/animation_helper.h"
#include "play/menu/menu_game.h"

namespace ovelin::test {
namespace {

using namespace campaign;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(SceneChange, LeadsIntoALevelAndBackToItsTile) {
    // Declared before the game, because the registered callback keeps a reference to it for as
    // long as the game lives.
    int switchOffs = 0;
    MenuGame game({.Replace = [&switchOffs](ContainerBuilder& builder) {
        builder.RegisterInstance(std::make_shared<SwitchOffMultiplayer>([&] { ++switchOffs; }));
    }});
    const auto loader = game.Resolve<SceneLoader>();
    game.Complete(1, 19);
    game.TapButton("Chapter1");
    game.TapButton("Tile1.18");
    game.TapButton("Start");
    // FinishLoading has not run yet, so this request meets the change that Start began.
    loader->LoadLab(true, [] { FAIL() << "a request during a change is dropped"; });
    game.FinishLoading();
    EXPECT_EQ(game->GetScenes().Active().Path, LevelPath(1, 18));
    EXPECT_EQ(game->GetScenes().Loaded().size(), 2);

    // The callback searches the loaded scenes for the popup, so it must not run before the menu is
    // there. The credits text checked below proves that it did run.
    loader->LoadLab(true, [&] { game->GetScenes().FindComponent<OptionsPopup>()->ShowCredits(); });
    game.FinishLoading();
    EXPECT_EQ(game.SelectedTile(), "Tile1.18");
    EXPECT_THAT(game.ShownTexts(), Contains("The Ovelin team"));
    EXPECT_EQ(switchOffs, 3);
}

TEST(SceneChange, EndsInTheMenuWithAMessageWhenALevelCannotBePlayed) {
    // Refuses each level that gets as far as the factory. The cases below that expect a file name
    // instead fail before that point.
    const auto refuseLevels = [](ContainerBuilder& builder) {
        builder.RegisterInstance(std::make_shared<LevelFactory>(
            [](MatchType, const LevelDataPtr&) -> LevelFactory::result_type {
                throw DataError("no first move");
            }));
    };
    MenuGame game(
        {.ExtraAssets = {{"Levels/Part_1.1_Test/Level2.scene", "{oops"}}, .Replace = refuseLevels});

    const struct {
        std::string Path;
        const char* Reason;
    } cases[] = {{LevelPath(1, 1), "no first move"},
                 {LevelPath(1, 2), "Level2.scene"},
                 {"Assets/Levels/Gone.scene", "Gone.scene"}};
    // One game serves all the cases, so each pass also shows that the failure before it left the
    // loader usable.
    for (const auto& [path, reason] : cases) {
        game.Resolve<SceneLoader>()->LoadLevel(nullptr, LevelData::StandAlone(path), {});
        game.FinishLoading();
        // Exactly one error is expected in each pass, which works because taking the errors also
        // clears them.
        EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr(reason)));
        EXPECT_EQ(game->GetScenes().Loaded().size(), 2);
        EXPECT_THAT(game.ShownTexts(), Contains("This level could not be loaded."));
        EXPECT_FALSE(game.CanTap("Start"));

        game.TapButton("Button");
        game.StepSeconds(1);
        EXPECT_TRUE(game.CanTap("Start"));
    }
}

TEST(SceneChange, EndsTheGameWithAFailureWhenTheMainMenuCannotBeShown) {
    RunningGame game({.ExtraAssets = {{"Templates/Menu/ChapterButton.template", "{oops"}}});
    game.StepUntil([&] { return game->Get<Window>().IsCloseRequested(); }, 20);
    EXPECT_TRUE(game->Get<Window>().HasFailed());
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre(AllOf(HasSubstr("main menu"), HasSubstr("ChapterButton.template"))));
    // Another second of frames must add nothing: the failure is reported once, not anew in each
    // frame.
    game.StepSeconds(1);
    EXPECT_TRUE(game.TakeErrors().empty());
}

TEST(SceneChange, IsRefusedWithoutALevel) {
    MenuGame game;
    game.Resolve<SceneLoader>()->LoadLevel(nullptr, nullptr, {});
    // No frame is stepped in between, so the refusal has to happen within the call itself.
    EXPECT_FALSE(game.Resolve<SceneLoader>()->IsLoading());
    EXPECT_EQ(game.TakeErrors().size(), 1);
}

TEST(SceneChange, MayBeCutShortByQuitting) {
    // Each count leaves the change at a different point when the game is destroyed at the end of
    // the pass. There is nothing to expect here: the test passes if the teardown neither crashes
    // nor throws.
    for (const int frames : {1, 14, 17, 19, 24, 40}) {
        MenuGame game({.Size = {320, 180}});
        game.Resolve<SceneLoader>()->LoadLab(true);
        game.Step(frames);
    }
}

} // namespace
} // namespace ovelin::test
