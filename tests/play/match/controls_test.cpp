/*
 * Plays short matches through the same buttons and touches a player has, then compares the board
 * as a line of text with one word for each socket. In a move, "0+1" divides the cell into socket 1
 * and "0>2" makes it jump to socket 2. What the board cannot show, such as rounds, statistics and
 * achievements, is read from the match or the campaign.
 */
#include <gmock/gmock.h>

#include "campaign/loading/scene_loader.h"
#include "campaign/social/social_behaviour.h"
#include "match/hints/hint_state.h"
#include "play/match/played_level.h"
#include "support/boards/board_text.h"

namespace ovelin::test {
namespace {

using campaign::MatchStartReason;

TEST(ControlsThreads, UndoTakesBackAMoveTogetherWithTheComputersReply) {
    PlayedLevel game("Duel");
    EXPECT_FALSE(game.CanTap("Undo"));
    game.Play("0+1");
    EXPECT_EQ(game.Board(), "0 0 . . . 1 1");

    game.Use("Undo");
    EXPECT_EQ(game.Board(), "0 . . . . . 1");
    EXPECT_EQ(game.Game().Field().CurrentRound(), 1);
    // Undo restores the board and the round but not the statistics: the move stays counted, next
    // to the undo.
    EXPECT_EQ(game.Statistics().Moves, 1);
    EXPECT_EQ(game.Statistics().Undos, 1);
}

TEST(ControlsThreads, ThePauseKeepsTouchesFromTheBoard) {
    PlayedLevel game("Sleeper");
    game.TapButton("Pause");
    game.Play("0>2");
    EXPECT_EQ(game.Board(), "0 . . . . z1 .");

    game.TapButton("Pause");
    // The identical move now succeeds, which proves that the pause stopped it before and not the
    // rules.
    game.Play("0>2");
    EXPECT_EQ(game.Board(), ". . 0 . . z1 .");
}

TEST(ControlsThreads, ARestartMakesANewMatchAndKeepsTheHints) {
    PlayedLevel game("Sleeper");
    const auto hints = game.Get<match::HintState>();
    std::vector<float> bonuses;
    hints->HintProgressIncremented.AddListener([&](float amount) { bonuses.push_back(amount); });

    for (const char* moves : {"", "0>2"}) {
        // Keeping the old game alive also makes the comparison below sound, as a new one cannot
        // get the same address.
        const auto before = game.Get<rules::IGame>();
        game.Play(moves);
        game.TapButton("Pause");
        game.TapButton("Repeat");
        // `StepUntil` returns the frames it took, so 0.45 seconds are converted to frames, with 4
        // of tolerance.
        EXPECT_NEAR(game.StepUntil([&] { return !game.Get<campaign::ILevel>()->IsLoading(); }),
                    0.45f / game.FrameTime, 4);
        EXPECT_NE(game.Get<rules::IGame>(), before);
        EXPECT_EQ(game.Board(), "0 . . . . z1 .");
    }
    EXPECT_EQ(game.Get<match::HintState>(), hints);
    // Two restarts, one before any move and one after a move, bring a single bonus between them.
    EXPECT_THAT(bonuses, testing::ElementsAre(0.05f));
    EXPECT_EQ(game.Statistics().Restarts, 2);

    game.TapButton("Pause");
    game.TapButton("ToLab");
    game.FinishLoading();
    EXPECT_EQ(game.LoadedScene(), campaign::SceneLoader::MainMenuScene);
}

TEST(ControlsThreads, AReasonThatIsNoRestartLeavesTheLevelRunning) {
    PlayedLevel game("Sleeper");
    game.Get<campaign::ILevel>()->Restart(MatchStartReason::UserWant, std::nullopt);
    EXPECT_FALSE(game.Get<campaign::ILevel>()->IsLoading());
}

// The slot is counted from 0 and must be tapped before the socket, since the first tap picks the
// ability and the second its target.
void UseAbility(PlayedLevel& game, int slot, int socketId) {
    game.Tap(ScreenCenterOf(*game.Find("Abilities")->Children().at(slot)));
    game.TapSocket(socketId);
    game.Settle();
}

TEST(ControlsThreads, AFrozenSocketCannotBeEnteredAndABombWinsFromAfar) {
    PlayedLevel game("Abilities");
    UseAbility(game, 1, 2);
    // The jump would be possible on a free socket; the unchanged board below shows that the frozen
    // one refuses it.
    game.Play("0>2");
    EXPECT_EQ(game.Board(), "0 . *3 . . . z1");

    UseAbility(game, 0, 5);
    EXPECT_EQ(game.Board(), "0 . *3 . . b1 z1");
    // This move ends the turn without going near socket 5, so the win that follows is the bomb's
    // doing.
    game.Play("0+1");
    game.StepSeconds(0.7f);
    EXPECT_TRUE(game.Record(PlayedLevel::First).IsCompleted());
}

TEST(ControlsThreads, ATouchOnAnEnemyCountsTowardsAnAchievement) {
    PlayedLevel game("Duel");
    game.TapSocket(6);
    const auto refused = &campaign::OvelinAchievementsList::GetRefused10Times;
    EXPECT_EQ(game.Resolve<campaign::SocialBehaviour>()->GetStateSnapshot(refused).CurrentStep, 1);
}

TEST(ControlsThreads, AComputerWhoseSearchFindsNothingPassesItsTurn) {
    PlayedLevel game("Thoughtless");
    game.Play("0+1");
    EXPECT_EQ(game.Board(), "0 0 . . . . 1");
    // The computer's cell has not moved, yet the round has advanced, so the player is not left
    // waiting.
    EXPECT_EQ(game.Game().Field().CurrentRound(), 2);
}

} // namespace
} // namespace ovelin::test
