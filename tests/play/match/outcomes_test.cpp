/*
 * Plays levels to a win or a loss by tapping moves, then steps simulated time and checks the menu,
 * record, statistics and scene that follow. Each test builds a game of its own and plays move
 * texts that are tied to the level they were written for. Completion is recorded a moment after
 * the last move, so the checks on it step time first. Going on to another level means tapping a
 * menu button and then waiting for loading to finish.
 */
#include <gmock/gmock.h>

#include "campaign/loading/scene_loader.h"
#include "match/hints/hint_state.h"
#include "play/match/played_level.h"
#include "support/project_root.h"

namespace ovelin::test {
namespace {

using campaign::SceneLoader;

// The rollback test cuts this text at its last space, so the final word must be the move that
// loses: "0+1" is played first and "1+2" ends the game.
constexpr const char* ScoreLoss = "0+1 1+2";

TEST(OutcomeThreads, EveryModeAndGoalCanBeWon) {
    const struct {
        const char* Level;
        const char* Moves;
        const char* Menu;
    } cases[] = {
        {"Sleeper", PlayedLevel::SleeperWin, "SpSuccessGameOverMenuView"},
        {"Paint", "0>2 2+3", "SpSuccessGameOverMenuView"},
        {"Score", "0+1 1>3 0>2 2+1", "SpSuccessGameOverMenuView"},
        {"Puzzle", "6>4 0>2", "SpSuccessPuzzleGameOverMenuView"},
    };
    for (const auto& [level, moves, menu] : cases) {
        SCOPED_TRACE(level);
        PlayedLevel game(level);
        game.Play(moves);
        ASSERT_TRUE(game.Game().IsOver());
        // The game is over here but the win is not yet recorded. The record and the menu come
        // within the next 0.7 seconds, which is why the same record is checked twice.
        EXPECT_FALSE(game.Record(PlayedLevel::First).IsCompleted());

        game.StepSeconds(0.7f);
        EXPECT_TRUE(game.Find(menu));
        EXPECT_FALSE(game.Find("InGameMenuView"));
        EXPECT_TRUE(game.Record(PlayedLevel::First).IsCompleted());
        EXPECT_EQ(game.Statistics().Plays, 1);
    }
}

// The restart reuses the game object: `played` is fetched before the loss and must still be the
// level's game afterwards. The loss stands at 2.05 seconds and is gone by 2.25, while the colours
// get another 1.5 seconds to return.
TEST(OutcomeThreads, ALostLevelWithALimitTurnsGreyAndBeginsAgainInPlace) {
    for (const auto& [level, moves] :
         {std::pair("Sleeper", "0+1 1+2 2+3"), std::pair("Duel", "0>2 2>0 0>2"),
          std::pair("Paint", "0+1 1+2"), std::pair("Puzzle", "0>2 6+5")}) {
        SCOPED_TRACE(level);
        PlayedLevel game(level);
        const std::string start = game.Board();
        const auto played = game.Get<rules::IGame>();
        game.Play(moves);
        ASSERT_TRUE(played->IsOver());

        game.StepSeconds(2.05f);
        EXPECT_TRUE(played->IsOver());
        EXPECT_FLOAT_EQ(game.Greyness(), 0.9f);
        game.StepSeconds(0.2f);
        EXPECT_FALSE(played->IsOver());

        game.StepSeconds(1.5f);
        EXPECT_EQ(game.Get<rules::IGame>(), played);
        EXPECT_EQ(game.Board(), start);
        EXPECT_EQ(game.Greyness(), 0);
        EXPECT_EQ(game.Statistics().Restarts, 1);
        EXPECT_FALSE(game.Record(PlayedLevel::First).IsCompleted());

        // The same moves must lose again, which shows that the restarted game takes input and is
        // not merely a redrawn board.
        game.Play(moves);
        EXPECT_TRUE(played->IsOver());
    }
}

// The pause falls one second after the loss, before the restart. Four paused seconds later the
// game has begun again, yet the grey stays at 0.9; it fades after the second tap on the button.
TEST(OutcomeThreads, ABoardThatWasPausedWhileGreyGetsItsColoursBackAfterThePause) {
    PlayedLevel game("Sleeper");
    game.Play("0+1 1+2 2+3");
    game.StepSeconds(1);
    game.TapButton("Pause");
    game.StepSeconds(4);
    ASSERT_FALSE(game.Game().IsOver());
    EXPECT_FLOAT_EQ(game.Greyness(), 0.9f);

    game.TapButton("Pause");
    game.StepSeconds(1);
    EXPECT_EQ(game.Greyness(), 0);
}

TEST(OutcomeThreads, ATrainingLevelGoesOnUntilItIsStopped) {
    PlayedLevel game("Training");
    game.Play("0>2 2>4 4+5");
    EXPECT_EQ(game.Board(), ". . . . 0 0 0");
    EXPECT_FALSE(game.Game().IsOver());

    // Nothing the player does here ends the level, so the test stops the game itself, and that
    // counts as completing it.
    game.Game().Stop();
    game.StepSeconds(0.7f);
    EXPECT_TRUE(game.Record(PlayedLevel::First).IsCompleted());
}

TEST(OutcomeThreads, ALostBattleWithoutALimitOffersRollbackAnotherTryAndTheMainMenu) {
    PlayedLevel game("Score");
    const std::string start = game.Board();
    const std::string_view loss = ScoreLoss;
    // With "0+1 1+2" the last space is at index 3, so this is "1+2" and the part played before it
    // is "0+1".
    const std::string_view lastMove = loss.substr(loss.rfind(' ') + 1);
    game.Play(loss.substr(0, loss.rfind(' ')));
    const std::string beforeLastMove = game.Board();
    game.Play(lastMove);

    game.TapButton("Rollback");
    // `Settle` would also accept a game that is still over, so the wait here must ask for a
    // running game as well.
    game.AwaitAnotherTry();
    EXPECT_EQ(game.Board(), beforeLastMove);

    game.StepSeconds(0.5f);
    EXPECT_TRUE(game.CanTap("Pause"));
    game.Play(lastMove);
    game.Use("PlayAgain");
    EXPECT_EQ(game.Board(), start);

    // The new match is lost in full this time, so leaving for the main menu is tried from a fresh
    // loss. Neither loss may mark the level as completed.
    game.Play(loss);
    game.TapButton("ToMainMenu");
    game.FinishLoading();
    EXPECT_EQ(game.LoadedScene(), SceneLoader::MainMenuScene);
    EXPECT_FALSE(game.Record(PlayedLevel::First).IsCompleted());
}

// The two levels end in different success menus, Paint in the usual one and Puzzle in its own, so
// both sets of buttons are tried.
TEST(OutcomeThreads, TheSuccessMenusReplayGoOnAndLeave) {
    for (const auto& [level, moves] :
         {std::pair("Paint", "0>2 2+3"), std::pair("Puzzle", "6>4 0>2")}) {
        SCOPED_TRACE(level);
        PlayedLevel game(level);
        const std::string start = game.Board();
        game.Play(moves);
        game.Use("PlayAgain");
        EXPECT_EQ(game.Board(), start);

        game.Play(moves);
        game.TapButton("ToLab");
        game.FinishLoading();
        EXPECT_EQ(game.LoadedScene(), SceneLoader::MainMenuScene);

        game.OpenLevel(PlayedLevel::First);
        game.Play(moves);
        game.Use("NextLevel");
        EXPECT_EQ(game.LoadedScene(), PlayedLevel::Second);
        // This is the untouched Sleeper board, because the levels after the first are filled with
        // that scene whatever the first one is.
        EXPECT_EQ(game.Board(), "0 . . . . z1 .");
    }
}

// Works only for levels holding the Sleeper scene, whose winning moves it plays. The 0.7 seconds
// let the completion be recorded and the closing menu appear before the caller goes on.
void Win(PlayedLevel& game, const char* level) {
    game.OpenLevel(level);
    game.Play(PlayedLevel::SleeperWin);
    game.StepSeconds(0.7f);
}

TEST(OutcomeThreads, TheEndOfAChapterLeadsWhereItsButtonsSay) {
    const struct {
        bool WithHardLevel;
        const char* Button;
        const char* Scene;
    } cases[] = {
        {false, "ToNextChapter", PlayedLevel::NextChapter},
        {false, "ToHardLevels", PlayedLevel::Hard},
        {false, "ToMainMenu", SceneLoader::MainMenuScene},
        {true, "ToMainMenu", SceneLoader::MainMenuScene},
        {true, "ToCredits", SceneLoader::MainMenuScene},
    };
    for (const auto& [withHardLevel, button, scene] : cases) {
        SCOPED_TRACE(button);
        PlayedLevel game("Sleeper");
        Win(game, PlayedLevel::First);
        Win(game, PlayedLevel::Second);
        if (withHardLevel) Win(game, PlayedLevel::Hard);
        // Winning the first two levels finishes the chapter proper; the hard level on top of them
        // brings up the other menu.
        EXPECT_TRUE(
            game.Find(withHardLevel ? "HardLevelsCompletedMenuView" : "ChapterCompletedMenuView"));

        game.TapButton(button);
        game.FinishLoading();
        EXPECT_EQ(game.LoadedScene(), scene);
    }
}

TEST(OutcomeThreads, TheEndOfAChapterBeforeOneWithoutLevelsOffersNoWayIntoIt) {
    using L = PlayedLevel;
    // The second chapter consists of this one path, which gets no Sleeper scene below, unlike the
    // three levels of the first chapter.
    const std::string intro = "Assets/Levels/Part_2.1_Test/Intro.scene";
    PlaySettings settings{.Size = {480, 270}, .Levels = {{L::First, L::Second, L::Hard, intro}}};
    for (const char* level : {L::First, L::Second, L::Hard}) {
        // Asset keys leave out the leading folder: "Assets/Levels/Part_1.1_Test/Level1.scene" is
        // stored as "Levels/Part_1.1_Test/Level1.scene".
        settings.ExtraAssets[std::string(level).substr(std::string_view("Assets/").size())] =
            ReadFile(ProjectRoot() / "tests/Assets/Levels/Match/Sleeper.scene");
    }
    PlayedLevel game(settings);
    Win(game, L::First);
    Win(game, L::Second);
    EXPECT_TRUE(game.Find("ChapterCompletedMenuView"));
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Chapter 2 has no")));
    // Waiting for the neighbouring button first gives the next check its meaning: before the menu
    // is ready, no button might be tappable.
    game.StepUntil([&game] { return game.CanTap("ToHardLevels"); });
    EXPECT_FALSE(game.CanTap("ToNextChapter"));

    game.TapButton("ToHardLevels");
    game.FinishLoading();
    EXPECT_EQ(game.LoadedScene(), L::Hard);
}

TEST(OutcomeThreads, WinningTheLastLevelOfAFinishedChapterAgainLeadsStraightToTheMainMenu) {
    PlayedLevel game("Sleeper");
    // The hard level is won twice. The first win completes the chapter, the second adds nothing
    // new, and then the main menu loads without a button being tapped.
    for (const char* level :
         {PlayedLevel::First, PlayedLevel::Second, PlayedLevel::Hard, PlayedLevel::Hard}) {
        Win(game, level);
    }
    game.FinishLoading();
    EXPECT_EQ(game.LoadedScene(), SceneLoader::MainMenuScene);
}

} // namespace
} // namespace ovelin::test
