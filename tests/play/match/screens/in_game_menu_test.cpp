/*
 * Exercises the controls shown during a match: undo, the hint lamp, the mode button and the
 * dialogs pointing at them. The lamp's state is read from the names of its running animations, and
 * speech bubbles are counted after a pause long enough for them to open or close. Where a tap must
 * be refused, the test taps without settling and then compares the board, the charge or the
 * counters. The view is fetched from the game on each use, because opening another level replaces
 * it.
 */
#include <gmock/gmock.h>

#include "campaign/social/social_behaviour.h"
#include "engine/render/sprites/sprite.h"
#include "engine/skeleton/rig_graphic.h"
#include "foundation/bubble/dialog_bubble.h"
#include "foundation/localization/localization_behaviour.h"
#include "foundation/sounds/ovelin_sounds.h"
#include "match/hints/hint_state.h"
#include "match/hints/hinter.h"
#include "match/screens/in_game/in_game_menu.h"
#include "match/screens/in_game/in_game_menu_dialog.h"
#include "play/match/played_level.h"

namespace ovelin::test {
namespace {

using match::HintState;
using match::InGameMenuView;
using Member = InGameMenuView::MemberType;

// The light and the undo mark play on separate tracks, so the lamp can show both at once and a
// test must name the one it means.
constexpr int LightTrack = 2;
constexpr int UndoMarkTrack = 3;

InGameMenuView& View(PlayedLevel& game) {
    return *game.Get<InGameMenuView>();
}

// Gives an empty name when nothing plays on the track.
std::string LampAnimation(PlayedLevel& game, int track) {
    const auto playback =
        View(game).SocketHintButton->HintLamp->Animation().GetRig().Current(track);
    return playback ? playback->Animation().Name : "";
}

// Counting moves the game on by three seconds, so a bubble that was just opened or dismissed has
// finished doing so.
std::size_t Bubbles(PlayedLevel& game) {
    game.StepSeconds(3);
    return game->GetScenes().FindComponents<foundation::DialogBubble>().size();
}

TEST(InGameMenuThreads, UndoIsOfferedAfterAMoveAndIgnoredDuringOne) {
    PlayedLevel game("Sleeper");
    EXPECT_FALSE(game.CanTap("Undo"));
    game.Play("0+1");

    // The two taps start a move without waiting for it, so the undo arrives in the middle. It must
    // be ignored: the finished move stands, giving "0 0 0 . . z1 .".
    game.TapSocket(1);
    game.TapSocket(2);
    game.TapButton("Undo");
    game.Settle();
    EXPECT_EQ(game.Board(), "0 0 0 . . z1 .");

    game.Use("Undo");
    game.Use("Undo");
    EXPECT_EQ(game.Board(), "0 . . . . z1 .");
    EXPECT_FALSE(game.CanTap("Undo"));
    const auto undos = &campaign::OvelinAchievementsList::Undo50Moves;
    // Two undos were carried out and one tap was ignored, so the achievement stands at 2, not 3.
    EXPECT_EQ(game.Get<campaign::SocialBehaviour>()->GetStateSnapshot(undos).CurrentStep, 2);
}

TEST(InGameMenuThreads, NeitherHintNorUndoAnswersAfterTheGameIsOver) {
    PlayedLevel game("Sleeper");
    game.Play("0+1 1+2 2+3");
    const std::string lost = game.Board();
    game.TapButton("Hint");
    game.TapButton("Undo");
    // One second stays short of the restart that follows a loss after about two, so the lost board
    // is still there to compare.
    game.StepSeconds(1);

    EXPECT_EQ(game.Board(), lost);
    // The charge is still full, so the tap on the lamp did not spend it.
    EXPECT_GE(game.Get<HintState>()->HintProgress, 1);
}

TEST(InGameMenuThreads, TheLampGivesAHintOnlyWhenItIsFull) {
    PlayedLevel game("Sleeper");
    const auto state = game.Get<HintState>();
    ASSERT_LT(state->HintProgress, 0.9f);
    // The charge is below 0.9 here, so this tap must start nothing. After almost four more seconds
    // the lamp is ready and the same tap starts a hint.
    game.TapButton("Hint");
    EXPECT_FALSE(game.Get<match::Hinter>()->IsHinting());

    game.StepSeconds(0.95f);
    EXPECT_EQ(LampAnimation(game, LightTrack), "light up");
    game.StepSeconds(3);
    EXPECT_EQ(LampAnimation(game, LightTrack), "ready");

    game.TapButton("Hint");
    EXPECT_TRUE(game.Get<match::Hinter>()->IsHinting());
    EXPECT_EQ(LampAnimation(game, LightTrack), "turn off");
}

// The mark appears once there is a move to take back and leaves when undo has emptied the history.
// Both checks wait 0.3 seconds for the animation to begin.
TEST(InGameMenuThreads, TheLampWarnsWhenAHintWouldTakeMovesBack) {
    PlayedLevel game("Sleeper");
    game.Play("0+1");
    game.StepSeconds(0.3f);
    EXPECT_EQ(LampAnimation(game, UndoMarkTrack), "+undo");
    game.Use("Undo");
    game.StepSeconds(0.3f);
    EXPECT_EQ(LampAnimation(game, UndoMarkTrack), "-undo");
}

TEST(InGameMenuThreads, AHiddenLampKeepsIncrementsAndChargesAgainWhenItIsShown) {
    PlayedLevel game("Sleeper");
    const auto state = game.Get<HintState>();
    const float charge = state->HintProgress;
    state->IncrementHintOnUndo();
    View(game).SetVisibility(Member::SocketHintButton, false);
    // One increment comes before the lamp is hidden and one while it is hidden, and both must
    // count. The two hidden seconds must add nothing.
    state->IncrementHintOnUndo();
    game.StepSeconds(2);

    View(game).SetVisibility(Member::SocketHintButton, true);
    game.Step();
    // Checked after a single frame, so that the renewed charging has hardly added to the sum; a
    // second later the lamp is full.
    EXPECT_NEAR(state->HintProgress, charge + 2 * HintState::Consolation, 0.02f);
    game.StepSeconds(1);
    EXPECT_GE(state->HintProgress, 1);
}

TEST(InGameMenuThreads, TheModeButtonShowsAndTellsTheGoal) {
    const struct {
        const char* Level;
        const char* Picture;
        const char* Words;
    } cases[] = {
        {"Sleeper", "ModeEliminate", "no enemy"},
        {"Paint", "ModePaint", "every marked spot"},
        {"Score", "ModeAdvantage", "more cells"},
    };
    for (const auto& [level, picture, words] : cases) {
        SCOPED_TRACE(level);
        PlayedLevel game(level);
        EXPECT_EQ(View(game).ModeButton->Image->Picture->Name(), picture);

        // The taps open the bubble, close it and open it again, which leaves it on screen for the
        // check of its words.
        for (const std::size_t bubbles : {1U, 0U, 1U}) {
            game.TapButton("Mode");
            EXPECT_EQ(Bubbles(game), bubbles);
        }
        EXPECT_THAT(game.ShownTexts(), testing::Contains(testing::HasSubstr(words)));

        // The hard level holds the Sleeper scene too, so its goal is the same as in the first case
        // and the red picture comes from its place in the campaign.
        game.OpenLevel(PlayedLevel::Hard);
        EXPECT_EQ(View(game).ModeButton->Image->Picture->Name(), "ModeEliminateRed");
    }
}

TEST(InGameMenuThreads, ADialogThatAsksForAClickCannotBeTappedAway) {
    PlayedLevel game("Sleeper");
    // Undo cannot be tapped before the first move, and the dialog below waits for a click on that
    // very button.
    game.Play("0+1");
    const auto dialog = std::make_shared<match::InGameMenuDialog>(
        match::InGameMenuDialog::Settings{.Member = Member::UndoMoveButton,
                                          .Text = &foundation::OvelinLocalization::Share,
                                          .AnchorPoint = foundation::AnchorPoint::BottomRight,
                                          .Margin = 100,
                                          .WaitForClick = true},
        game.Get<foundation::OvelinSounds>(), game.Get<foundation::LocalizationBehaviour>());
    const RoutineHandle step = game.Start(dialog->Execute());
    game.StepSeconds(2);
    // A tap elsewhere must neither close the bubble nor let the waiting routine go on; the tap on
    // the undo button does both.
    game.TapSocket(3);
    EXPECT_EQ(Bubbles(game), 1U);
    EXPECT_FALSE(step.IsDone());

    game.TapButton("Undo");
    EXPECT_EQ(Bubbles(game), 0U);
    EXPECT_TRUE(step.IsDone());
}

TEST(InGameMenuThreads, ListsItsMembersInTheirOwnOrder) {
    PlayedLevel game("Sleeper");
    const Member members = Member::ModeButton | Member::RemainingMovesView;
    // The flags are combined with the mode button first, yet the remaining moves come first in the
    // result: the order is the view's own. The remaining moves have no button, so the second list
    // has one entry.
    EXPECT_THAT(View(game).GetObjects(members),
                testing::ElementsAre(game.Find("RemainingMoves"), game.Find("Mode")));
    EXPECT_THAT(View(game).GetButtons(members),
                testing::ElementsAre(View(game).ModeButton->Button.Get()));
}

TEST(InGameMenuThreads, StepsAsideFromANotchOnTheLeft) {
    const struct {
        Vec4 Insets;
        float Shift;
    } cases[] = {{Vec4(0), 0}, {{20, 0, 0, 0}, 37.2f}, {{0, 0, 20, 0}, 0}};
    PlayedLevel game("Sleeper");
    for (const auto& [insets, shift] : cases) {
        // Set before the level is opened, so the new menu is laid out with it. The last case has
        // an inset on another side, and the shift must fall back to 0.
        game->GetScreen().Insets = insets;
        game.OpenLevel(PlayedLevel::First);
        EXPECT_NEAR(RectTransform::Of(*game.Find("Left")).AnchoredPosition().x, shift, 0.01f);
    }
}

} // namespace
} // namespace ovelin::test
