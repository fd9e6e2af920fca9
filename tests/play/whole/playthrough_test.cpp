/*
 * Wins each level of the campaign as a player would and then checks medals, achievements and
 * leftovers. Each chapter starts from the main menu and returns to it, and that is where objects
 * are counted. Within a level, a lesson is solved by trying the moves on offer, while other levels
 * are played by the computed best turns. Nearly all steps go through Await, since animations and
 * opponents take their time.
 */
#include <gtest/gtest.h>

#include "campaign/social/social_behaviour.h"
#include "match/match_root.h"
#include "play/whole/whole_game.h"

namespace ovelin::test {
namespace {

using namespace campaign;

/// The training lets through only the moves that it asks for.
void Train(WholeGame& game) {
    // Stops at the first action that is accepted in a round and looks afresh in the next, because
    // the lesson may by then ask for something else. Only the end of the game ends the wait.
    game.Await("the end of the training", [&] {
        game.AttendLesson();
        if (!game.IsPlayersTurn()) return game.Game().IsOver();
        for (const rules::GameAction& action : game.OpenActions()) {
            if (game.TryPlay(action)) break;
        }
        return false;
    });
}

/// False when the game is over instead.
bool AwaitTurn(WholeGame& game) {
    game.Await("the player's turn", [&] {
        return game.Game().IsOver() || (!game.AttendLesson() && game.IsPlayersTurn());
    });
    if (game.Game().IsOver()) return false;
    game.CheckViews();
    return true;
}

void PlayBestTurns(WholeGame& game) {
    // Keeps a game that never ends from running forever.
    constexpr int MostTurns = 100;
    for (int turn = 0; turn < MostTurns && AwaitTurn(game); ++turn) {
        for (const rules::GameAction& action : game.BestTurn()) {
            // A best turn may hold several actions. The turn is awaited before each, as the game
            // may end before the list does.
            if (AwaitTurn(game)) game.Await("a move", [&] { return game.TryPlay(action); });
        }
    }
}

void Win(WholeGame& game, const LevelData& level) {
    game.Await(level.LevelPath(), [&] {
        return game.LoadedScene() == level.LevelPath() && game.IsInMatch() && !game.IsLoading();
    });
    if (game.Get<match::MatchRoot>()->GameMode() == rules::GameMode::Train) Train(game);
    else PlayBestTurns(game);
    // The end of the game is not enough: after a defeat the level is still not completed.
    game.Await("the victory", [&] { return level.IsCompleted(); });
}

/// From the main menu, which has to stand at the chapter's first level, and back to it.
void WinChapter(WholeGame& game, const Chapter& chapter) {
    const auto& levels = chapter.GetLevels();
    // With two normal and two hard levels the buttons are Start, NextLevel, ToHardLevels,
    // NextLevel.
    for (std::size_t index = 0; index < levels.size(); ++index) {
        if (index == 0) game.Use("Start");
        else if (levels[index]->IsHard() && !levels[index - 1]->IsHard()) game.Use("ToHardLevels");
        else game.Use("NextLevel");
        Win(game, *levels[index]);
    }
    game.Use("ToMainMenu");
}

TEST(Playthrough, WinsTheWholeCampaignByPointerAndLeavesNothingBehind) {
    const TempFolder emptyFolder;
    WholeGame game(emptyFolder.Path(), /*seed=*/1, /*thinkingFrames=*/1);

    std::size_t levels = 0;
    std::vector<WholeGame::Census> censuses;
    for (const ChapterPtr& chapter : game.Chapters()) {
        WinChapter(game, *chapter);
        EXPECT_EQ(chapter->State(), ChapterState::Gold);
        levels += chapter->GetLevels().size();
        censuses.push_back(game.TakeCensus());
    }
    EXPECT_EQ(levels, 82);
    // Measured against the first chapter and not the fresh start, so that things made once and
    // then kept are no leftovers.
    for (const auto& [what, count] : censuses.back())
        EXPECT_LE(count, censuses.front().at(what)) << what;

    using List = OvelinAchievementsList;
    const auto social = game.Resolve<SocialBehaviour>();
    EXPECT_TRUE(social->GetStateSnapshot(&List::OvelinLord).ReportedCompletion);
    // Two achievements for each of three chapters, six in all.
    for (const int chapter : {1, 2, 3}) {
        for (const auto achievement :
             {List::ChapterBaseLevelsCompeted(chapter), List::ChapterHardLevelsCompeted(chapter)}) {
            EXPECT_TRUE(social->GetStateSnapshot(achievement).ReportedCompletion)
                << social->GetAchievement(achievement).Id();
        }
    }
}

} // namespace
} // namespace ovelin::test
