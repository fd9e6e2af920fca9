/*
 * Asks for hints in matches of different kinds and checks the board they leave, the one a restart
 * returns to, and what is counted. A hint is taken by waiting for its button, tapping it and
 * letting the match settle; tests that need to look in the middle do these steps by hand. `Board`
 * shows the current match, whereas `KeptBoard` shows the state the level keeps for the next
 * restart.
 */
#include <gmock/gmock.h>

#include "campaign/loading/level_interface.h"
#include "match/hints/hint_state.h"
#include "match/hints/hinter.h"
#include "match/screens/countdown/ui_bullet.h"
#include "match/screens/in_game/in_game_menu_view.h"
#include "play/match/played_level.h"
#include "support/boards/board_text.h"

namespace ovelin::test {
namespace {

void TakeHint(PlayedLevel& game) {
    game.AwaitHint();
    game.TapButton("Hint");
    game.Settle();
}

std::string KeptBoard(PlayedLevel& game) {
    return BoardText(*game.Get<campaign::ILevel>()->InitialState());
}

TEST(HintThreads, TheRecordedSolutionTakesBackThePlayersMovesAndOutlastsARestart) {
    PlayedLevel game("Sleeper");
    // Both moves are undone by the hint, which plays 0+1 from the original board "0 . . . . z1 ."
    // instead.
    game.Play("0>2 2+1");
    TakeHint(game);
    EXPECT_EQ(game.Board(), "0 0 . . . z1 .");
    EXPECT_FALSE(game.CanTap("Undo"));

    game.Play("1+2");
    game.TapButton("Pause");
    // The move 1+2 is lost, but the hint is not: the restart goes back to the board that the hint
    // produced.
    game.Use("Repeat");
    EXPECT_EQ(game.Board(), "0 0 . . . z1 .");

    TakeHint(game);
    TakeHint(game);
    EXPECT_EQ(game.Board(), "0 . . 0 0 0 .");
    // The solution runs 0+1, 1>3, 3+4. The kept board has the first two steps but not the last,
    // which won the match.
    EXPECT_EQ(KeptBoard(game), "0 . . 0 . z1 .");
    EXPECT_EQ(game.Statistics().Hints, 3);
    EXPECT_TRUE(game.Record(PlayedLevel::First).WasHintOnRound(2));

    game.Use("PlayAgain");
    EXPECT_EQ(game.Board(), "0 . . . . z1 .");
    EXPECT_EQ(game.Get<match::HintState>()->LastRoundWihtHint(), 0);
}

TEST(HintThreads, AHintThatARestartCutsShortIsGivenAgainFromTheStart) {
    PlayedLevel game("Sleeper");
    game.AwaitHint();
    game.TapButton("Hint");
    // The restart has to come after the hint is registered for round 1 but before it is played
    // out; that is the moment in which it could be counted as given.
    game.StepUntil([&] { return game.Get<match::HintState>()->WasHintOnRound(1); });
    game.Get<campaign::ILevel>()->Restart(campaign::MatchStartReason::RestartUnsuccessLevel, {});
    game.Settle();
    ASSERT_EQ(game.Board(), "0 . . . . z1 .");
    EXPECT_FALSE(game.Get<match::InGameMenuView>()
                     ->Object()
                     .GetComponentInChildren<match::UiBullet>()
                     ->HintBullet->IsShown());

    // A different move comes first, so that the hint must take it back and still offer the first
    // step of the solution.
    game.Play("0>2");
    TakeHint(game);
    EXPECT_EQ(KeptBoard(game), "0 0 . . . z1 .");
}

TEST(HintThreads, TheSearchSolvesAPuzzle) {
    PlayedLevel game("Puzzle");
    game.Play("0+1");
    TakeHint(game);
    TakeHint(game);
    EXPECT_EQ(game.Board(), ". . 0 . 1 . .");
}

TEST(HintThreads, WithoutALimitAHintIsAnOrdinaryMoveThatWaitsForTheReply) {
    PlayedLevel game("Score");
    game.AwaitHint();
    game.TapButton("Hint");
    // The computer's move is part of the wait: the board below already has its reply at socket 5.
    game.StepUntil([&] { return !game.Get<match::Hinter>()->IsHinting(); }, PlayedLevel::Patience);
    EXPECT_EQ(game.Board(), "0 0 . . . 1 1");
    EXPECT_EQ(game.Statistics().Hints, 0);

    game.Use("Undo");
    EXPECT_EQ(game.Board(), "0 . . . . . 1");
}

TEST(HintThreads, AMoveThatWasOfferedBeforeAHintCannotBeMadeAfterIt) {
    PlayedLevel game("Sleeper");
    // Selecting the cell offers its moves on the board before the hint. If that offer outlived the
    // hint, the tap on socket 2 would complete the jump 0>2.
    game.TapSocket(0);
    TakeHint(game);
    game.TapSocket(2);
    game.Settle();
    EXPECT_EQ(game.Board(), "0 0 . . . z1 .");
}

TEST(HintThreads, AHintThatLosesEndsAndTheLevelBeginsAgainFromBeforeIt) {
    PlayedLevel game("Hopeless");
    TakeHint(game);
    ASSERT_TRUE(game.Game().IsOver());

    game.AwaitHint();
    game.TapButton("Hint");
    // The match is over, so the tap starts nothing and the count stays at the one hint that was
    // played.
    EXPECT_FALSE(game.Get<match::Hinter>()->IsHinting());
    EXPECT_EQ(game.Statistics().Hints, 1);

    game.AwaitAnotherTry();
    EXPECT_EQ(game.Board(), "0 . . . . . 1");
    game.StepSeconds(1);
    EXPECT_EQ(game.Greyness(), 0);
}

TEST(HintThreads, ASearchThatFailsIsLoggedAndPlayGoesOn) {
    PlayedLevel game("Training");
    TakeHint(game);
    // An error left in the log fails a test, so the expected one is taken out and checked here.
    EXPECT_THAT(game.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("неизвестный тип игры")));

    game.Play("0+1");
    EXPECT_EQ(game.Board(), "0 0 . . . . z1");
}

} // namespace
} // namespace ovelin::test
