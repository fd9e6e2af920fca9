/*
 * Checks the strip of level tiles in the main menu: which tile it opens at, what locked levels
 * allow, and how it behaves while being dragged, switched quickly or resized. Most tests first
 * complete some levels, which loads the menu anew, and then ask for the selected tile, which waits
 * for the strip to settle. Where the movement itself matters, they tap or step frame by frame
 * instead.
 */
#include <gmock/gmock.h>

#include "campaign/menu/chapters/chapter_selection_screen.h"
#include "campaign/menu/chapters/progress_bar.h"
#include "campaign/menu/chapters/slide.h"
#include "campaign/menu/main_screen.h"
#include "engine/render/sprites/sprite.h"
#include "play/menu/menu_game.h"

namespace ovelin::test {
namespace {

using namespace campaign;
using testing::Contains;
using testing::IsSupersetOf;

// Where the centre of a tile brought into view is expected on the screen, measured from the left.
constexpr float Middle = 320;

// The path of a level with its slashes left out: "Assets/Levels/Part_1.1_Test/Level2.scene" gives
// "AssetsLevelsPart_1.1_TestLevel2.scene".
std::string KeyOf(int number) {
    return fmt::format("AssetsLevelsPart_1.1_TestLevel{}.scene", number);
}

float TileX(MenuGame& game, const std::string& tile) {
    return ScreenCenterOf(*game.Find(tile)).x;
}

TEST(LevelBrowser, OpensAtTheLevelToPlayNext) {
    MenuGame game;
    EXPECT_EQ(game.SelectedTile(), "Tile1.1");

    game.Complete(1, 9);
    EXPECT_EQ(game.SelectedTile(), "Tile1.10");
    EXPECT_NEAR(TileX(game, "Tile1.10"), Middle, 1);
    // Nine of the 19 normal levels are done, while the five hard ones and the second chapter's 21
    // are counted apart and still at 0.
    EXPECT_THAT(game.ShownTexts(), IsSupersetOf({"9/19", "0/5", "0/21"}));

    // These are all 19 normal and 5 hard levels, so the menu moves on to the second chapter. Going
    // back then selects the last level of the first, for none is left to play there.
    game.Complete(1, 24);
    EXPECT_EQ(game.SelectedTile(), "Tile2.1");
    EXPECT_FALSE(game.Find("Tile1.1"));
    game.TapButton("Chapter1");
    EXPECT_EQ(game.SelectedTile(), "Tile1.24");
    EXPECT_TRUE(game.CanTap("Tile1.24"));
}

TEST(LevelBrowser, ShowsALockedLevelGreyedButNeitherStartsItNorOpensALockedChapter) {
    const std::string picture = R"(<svg width="8" height="8"><circle r="4"/></svg>)";
    // Level 2 gets a picture, and level 1 gets just a goal, so its tile has to fall back on an
    // icon.
    MenuGame game({.ExtraAssets = {{KeyOf(2) + ".svg", picture},
                                   {KeyOf(1) + ".json", R"({"GameGoal": 1})"}}});
    const MainScreen& screen = *game->GetScenes().FindComponent<MainScreen>();
    EXPECT_EQ(game.Find("Tile1.1")->RequireComponent<Slide>().Preview->Picture->Name(), "IconDrop");

    game.TapButton("Tile1.2");
    // The second chapter is still locked, so this tap has to leave the selection on the tile
    // tapped before.
    game.TapButton("Chapter2");
    EXPECT_EQ(game.SelectedTile(), "Tile1.2");
    EXPECT_EQ(screen.ImagePreview->Picture->Name(), KeyOf(2));
    EXPECT_EQ(screen.Amount, 1);
    EXPECT_FALSE(game.CanTap("Start"));

    game.TapButton("Tile1.1");
    EXPECT_EQ(game.SelectedTile(), "Tile1.1");
    EXPECT_FALSE(screen.ImagePreview->IsEnabled()) << "this level has no picture";
    EXPECT_EQ(screen.Amount, 0);
    EXPECT_TRUE(game.CanTap("Start"));
}

TEST(LevelBrowser, ScrollsByDraggingWithoutPressingATile) {
    MenuGame game;
    game.StepSeconds(3);
    const Vec2 tile = *game.FindButton("Tile1.7");
    // The drag begins on a tile, which must not count as pressing it. The strip has to follow for
    // at least 250 of the 300 pixels.
    game.Drag(tile, tile - Vec2(300, 0));
    EXPECT_EQ(game.SelectedTile(), "Tile1.1");
    EXPECT_LT(TileX(game, "Tile1.7"), tile.x - 250);
    EXPECT_FALSE(game.Find("Tile1.1/Petri")) << "a tile far out of view shows nothing";
}

TEST(LevelBrowser, EndsOnTheLastOfSeveralQuickSwitches) {
    MenuGame game;
    game.Complete(1, 19);
    game.Complete(2, 21);
    for (const char* chapter : {"Chapter1", "Chapter2", "Chapter3", "Chapter1"}) {
        // No time is stepped between these taps, so each switch comes while the one before it is
        // under way.
        game.Tap(*game.FindButton(chapter));
    }
    // Every frame is checked, because even a brief glimpse of the second chapter would mean that
    // an overtaken switch was still carried out.
    for (int frame = 0; frame < 90; ++frame, game.Step()) ASSERT_FALSE(game.Find("Tile2.1"));
    EXPECT_EQ(game.SelectedTile(), "Tile1.20");
    EXPECT_TRUE(game.CanTap("Start"));
    EXPECT_TRUE(game.CanTap("Tile1.20"));
}

TEST(LevelBrowser, BringsItsTileIntoViewWithOneLevelAndWhileTimeStandsStill) {
    MenuGame single({.Levels = {{LevelPath(1, 1)}}});
    EXPECT_NEAR(TileX(single, "Tile1.1"), Middle, 1);

    MenuGame game;
    game.Complete(1, 11);
    // Index 7 is the eighth level. With 11 completed the menu would otherwise open at the twelfth,
    // so the tile found below proves that the last played level comes first.
    game.Resolve<ICampaign>()->LastPlayedLevelInSession =
        game.Resolve<ICampaign>()->TryGetChapter(1)->GetLevels().at(7);
    game.Resolve<SceneLoader>()->LoadLab(false);
    // Time has to move now and then for the menu to get anywhere.
    for (int frame = 0; frame < 100; ++frame) game->Step(frame % 10 == 0 ? MenuGame::FrameTime : 0);
    EXPECT_NEAR(TileX(game, "Tile1.8"), Middle, 1);
}

TEST(LevelBrowser, ShowsProgressThatArrivesWhileItIsOpen) {
    MenuGame game;
    const auto campaign = game.Resolve<ICampaign>();
    for (const auto& level : campaign->TryGetChapter(1)->GetLevels()) {
        // The levels are completed behind the open menu, without loading it anew as Complete does.
        // It is then told that its levels are out of date.
        campaign->CompleteLevel(*level, false);
    }
    game->GetScenes().FindComponent<ChapterSelectionScreen>()->InvalidateLevels();
    EXPECT_THAT(game.ShownTexts(), Contains("19/19"));
    EXPECT_TRUE(game.Find("Tile1.3/Petri/Reward"));
    game.TapButton("Chapter2");
    EXPECT_EQ(game.SelectedTile(), "Tile2.1");
}

TEST(LevelBrowser, HasAProgressLineOnNarrowScreensOnly) {
    MenuGame game({.Size = {640, 480}});
    game.Complete(1, 12);
    game.StepSeconds(2);
    EXPECT_NEAR(RectTransform::Of(*game.Find("Line/Middle")).Size().x, 427, 0.5);

    // The height stays the same, so the greater width alone makes the line disappear.
    game.Resize({854, 480});
    game.Step();
    EXPECT_FALSE(game.Find("Line/Middle"));
}

} // namespace
} // namespace ovelin::test
