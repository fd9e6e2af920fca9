/*
 * Reads the row of bullets as a text and follows it through moves, undo, hints and restarts. A
 * battle of three rounds begins as "Xoo" and reads "..X" after two of them. The later tests watch
 * the animation of the bullets over many frames.
 */
#include <gtest/gtest.h>

#include "match/screens/countdown/remaining_moves_view.h"
#include "match/screens/countdown/ui_bullet.h"
#include "play/match/played_level.h"

namespace ovelin::test {
namespace {

using match::UiBullet;

std::vector<UiBullet*> Bullets(PlayedLevel& game) {
    return game.Find("RemainingMoves")->GetComponentsInChildren<UiBullet>();
}

/// A letter for each bullet: spent, hinted, lit or still to come.
std::string Strip(PlayedLevel& game) {
    std::string strip;
    for (const UiBullet* bullet : Bullets(game)) {
        // The hint is asked about first, so a hinted bullet reads 'h' whatever its indicator
        // shows.
        if (bullet->HintBullet->IsShown()) strip += 'h';
        else if (!bullet->Indicator->IsShown()) strip += '.';
        else strip += bullet->Indicator->Picture == bullet->ActiveBullet ? 'X' : 'o';
    }
    return strip;
}

TEST(CountdownThreads, FollowsTheRoundsOfABattleThroughUndoAndHints) {
    PlayedLevel game("Sleeper");
    EXPECT_EQ(Strip(game), "Xoo");
    game.Play("0+1 1+2");
    EXPECT_EQ(Strip(game), "..X");
    game.Use("Undo");
    EXPECT_EQ(Strip(game), ".Xo");

    game.AwaitHint();
    game.Use("Hint");
    EXPECT_EQ(Strip(game), "hXo");
    game.TapButton("Pause");
    game.Use("Repeat");
    // A fresh battle would read "Xoo"; the hinted round survives the repeat.
    EXPECT_EQ(Strip(game), "hXo");
}

TEST(CountdownThreads, CountsTheActionsOfAPuzzle) {
    PlayedLevel game("Puzzle");
    game.Play("0>2");
    EXPECT_EQ(Strip(game), ".X");
    game.Use("Undo");
    EXPECT_EQ(Strip(game), "Xo");
}

TEST(CountdownThreads, IsAbsentWithoutALimit) {
    PlayedLevel game("Score");
    game.TapSocket(6);
    EXPECT_EQ(Strip(game), "");
    EXPECT_FALSE(game.Find("Strip"));
}

TEST(CountdownThreads, PulsesTwiceHoweverOftenAnEnemyIsTouched) {
    PlayedLevel game("Sleeper");
    const Transform& bullet = Bullets(game).front()->GetTransform();
    // The second round of the loop touches once and must pulse just as often as three touches did.
    // The bullet has to be back at its normal size in between.
    for (const int touches : {3, 1}) {
        for (int touch = 0; touch < touches; ++touch) game.TapSocket(5);

        int pulses = 0;
        bool wasLarge = false;
        for (int frame = 0; frame < 90; ++frame, game.Step()) {
            const bool isLarge = bullet.LocalScale().x > 1.4f;
            // Counts the frames at which the bullet becomes large, not those during which it is
            // large: small, large, large, small, large makes two pulses.
            if (!std::exchange(wasLarge, isLarge) && isLarge) ++pulses;
        }
        EXPECT_EQ(pulses, 2);
        EXPECT_EQ(bullet.LocalScale(), Vec3(1));
    }
}

TEST(CountdownThreads, FlashesOnlyWhenTheRoundsHaveRunOut) {
    for (const bool hasRunOut : {true, false}) {
        PlayedLevel game("Sleeper");
        game.Play("0+1 1+2");
        // Both branches end the game, but the second does so with a round to spare, so only the
        // first may flash the defeat.
        if (hasRunOut) game.Play("2+3");
        else game.Game().Stop();

        game.StepSeconds(1.2f);
        EXPECT_EQ(game.Find("Strip/Defeat") != nullptr, hasRunOut);
        game.StepSeconds(3);
        EXPECT_FALSE(game.Find("Strip/Defeat"));
        EXPECT_EQ(Strip(game), "Xoo");
    }
}

} // namespace
} // namespace ovelin::test
