/*
 * Plays short games through a LiveGame, takes moves back through its History, and compares the
 * board, the calls recorded by the views and the tally of sounds and undos. Play leaves snapshots
 * of the human's turns, while SaveState adds one by hand. TakeJournal empties the journal, so
 * taking it before an undo leaves just that undo's entries. A test that looks at an undo under way
 * starts the routine on World and steps the frames itself.
 */
#include <gmock/gmock.h>

#include "rules/residents/teleport_socket_effect.h"
#include "support/rules/live_game.h"

namespace ovelin::rules {
namespace {

using namespace test;
using testing::ElementsAre;

constexpr std::string_view Start = "0 . . . . . . . . 1";

TEST(Undo, FadesOnlyWhatHasChanged) {
    // 0+1 adds a cell at 1 and converts the one at 2. Sockets 0, 3, 4 and 5 stay as they were, so
    // the journal must not mention them.
    LiveGame game("0 . 1 # 1 .");
    game.Play("0+1");
    game.Views->TakeJournal();
    game.Undo();

    EXPECT_EQ(game.Board(), "0 . 1 # 1 .");
    EXPECT_THAT(game.Views->TakeJournal(),
                ElementsAre("convert2 FadeOut", "cell1 FadeOut", "cell2 FadeIn 1"));
}

TEST(Undo, GrowsAViewThatCannotFadeAndShrinksItAway) {
    LiveGame game("0 T0 . 1");
    game.History->SaveState();
    const Handle<SceneObject> oldView = game.Field->TryGetResidentBySocket(1)->View();
    game.Field->Add(MakeRef<TeleportSocketEffect>(
        std::nullopt, 1, oldView->GetComponent<ITeleportSocketView>(), TeleportGroup::Red));

    game.World.Start(game.History->UndoActionAsync());
    game.World.Step(3);
    const Transform& newView = game.Field->TryGetResidentBySocket(1)->View()->GetTransform();
    EXPECT_THAT(newView.LocalScale().x, testing::AllOf(testing::Gt(0), testing::Lt(1)));
    // Both views share one progress: as the new one grows to 1, the old one shrinks to 0, and its
    // handle then turns false.
    EXPECT_FLOAT_EQ(newView.LocalScale().x + oldView->GetTransform().LocalScale().x, 1);

    game.World.StepSeconds(1);
    EXPECT_EQ(newView.LocalScale(), Vec3(1));
    EXPECT_FALSE(oldView);
}

TEST(Undo, PutsJellyBackIntoItsPose) {
    LiveGame game("0 . . ## ## j0 . ## ## . . 1");
    game.Play("0>2");
    game.History->SaveState();
    game.Play("11>9 2>0");
    game.Views->TakeJournal();

    game.Undo();
    EXPECT_THAT(game.Views->TakeJournal(), testing::Contains("jelly5 StartRecovery"));
    game.Undo();
    EXPECT_THAT(game.Views->TakeJournal(), testing::Contains("jelly5 DevideTo 6"));
}

TEST(Undo, TakesTheComputersAnswersBackWithTheHumansMove) {
    LiveGame game(Start);
    game.Play("0+1");
    game.History->SaveState();
    game.Play("9+8");
    std::vector<int> rounds;
    game.Field->RoundChanged().AddListener([&](auto args) { rounds.push_back(args.CurrentRound); });
    game.Undo();

    EXPECT_EQ(game.Board(), Start);
    EXPECT_EQ(game.Actions(), "0>2 0+1");
    EXPECT_THAT(rounds, ElementsAre(1));
    EXPECT_EQ(game.Tally->Undos, 1);
}

TEST(Undo, ReturnsTheTurnToAPlayerWhomTheTurnOrderWouldSkip) {
    // Blocks fill the sockets one and two steps from cell 0, so player 0 has no action and the
    // turn order alone would never come back to them.
    LiveGame game("0 # # . 1");
    game.History->SaveState();
    game.Field->PlayerChain().TrySwitchToNextPlayer(*game.Field);
    game.Undo();

    EXPECT_EQ(game.CurrentPlayerId(), 0);
    EXPECT_EQ(game.Field->CurrentAction(), 1);
}

TEST(Undo, ASecondWaitsForTheFirst) {
    LiveGame game(Start);
    game.Play("0+1 9+8 1+2 8+7");
    game.World.Start(game.History->UndoActionAsync());
    const RoutineHandle second = game.World.Start(game.History->UndoActionAsync());
    EXPECT_TRUE(game.History->IsUndoing());
    // The first undo has already restored the board from before 1+2. The second has not touched
    // it, or the board would be Start.
    EXPECT_EQ(game.Board(), "0 0 . . . . . . 1 1");

    game.World.StepUntil([&] { return second.IsDone(); });
    EXPECT_EQ(game.Board(), Start);
}

TEST(Undo, RestartGoesStraightToTheOldestSnapshot) {
    LiveGame game(Start);
    // The four jumps cancel out, so only the cell at 1 differs from the start. A restart that went
    // through the snapshots in between would also record the jumps.
    game.Play("0>2 9>7 2>0 7>9 0+1");
    game.Views->TakeJournal();
    game.World.Run(game.History->RestartAsync());

    EXPECT_THAT(game.Views->TakeJournal(), ElementsAre("cell1 FadeOut"));
    EXPECT_FALSE(game.History->CanUndoAction());
    EXPECT_EQ(game.Tally->Undos, 1);
}

TEST(Undo, ForAHintIsHeardOnceAndNeverCounted) {
    LiveGame game(Start);
    game.Play("0+1 9+8 1+2 8+7 2+3 7+6");
    // Three full rounds lead to round 4. The first call passes round 3 and stops at round 2; the
    // second finds the condition false and must stay silent.
    const auto isLate = [&] { return game.Field->CurrentRound() > 2; };
    game.World.Run(game.History->UndoWhileTrueAsync(isLate));
    game.World.Run(game.History->UndoWhileTrueAsync(isLate));

    EXPECT_EQ(game.Board(), "0 0 . . . . . . 1 1");
    EXPECT_EQ(game.Tally->Sounds, 1);
    EXPECT_EQ(game.Tally->Undos, 0);
}

TEST(Undo, OfEveryKindEndsWhenTheSnapshotsRunOut) {
    const std::function<Routine(GameActionHistory&)> kinds[] = {
        &GameActionHistory::UndoActionAsync,
        &GameActionHistory::RestartAsync,
        [](auto& history) { return history.UndoWhileTrueAsync([] { return true; }); },
    };
    for (const auto& undo : kinds) {
        // The only snapshot is of a computer's turn.
        LiveGame game(Start);
        game.World.Run(game.Game->PerformAction(game.Find("0+1")));
        game.History->SaveState();
        game.Play("9+8");

        // The second pass has no older snapshot to go to: it must finish, keep the board and make
        // no further sound, even when the condition stays true.
        for (int i = 0; i < 2; ++i) {
            game.World.Run(undo(*game.History));
            EXPECT_FALSE(game.History->IsUndoing());
            EXPECT_EQ(game.Board(), "0 0 . . . . . . . 1");
        }
        EXPECT_EQ(game.Tally->Sounds, 1);
    }
}

} // namespace
} // namespace ovelin::rules
