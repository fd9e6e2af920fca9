/*
 * Plays cells on small boards written as text, and compares the resulting boards, action lists and
 * view calls with expected text. Sockets are numbered from 0 in reading order. In an action, `>`
 * is a jump, `+` a reproduction, and `~` before either leads through a teleport. RulesGame is
 * enough where only the outcome counts, while LiveGame also runs the views, whose journal tells
 * what was shown and in which order.
 */
#include <gmock/gmock.h>

#include "engine/assets/json_codecs.h"
#include "support/rules/live_game.h"

namespace ovelin::rules {
namespace {

using namespace test;
using testing::ElementsAre;

// The texts are compared whole, so the order counts too. In the first row the cell on 2 jumps to 0
// and 4 and reproduces into 1 and 3, and both jumps come first.
TEST(Cell, ListsJumpsThenReproductionsThenOneWayThroughTeleportsForEachTarget) {
    const struct {
        const char* Row;
        const char* Actions;
    } cases[] = {
        {". . 0 . . 1", "2>0 2>4 2+1 2+3"},
        {"# # 0 # # 1", ""},
        {". . z0 . . 1", ""},
        // The second reproduction into socket 1 is a duplicate.
        {"0 . 0 . 1", "0+1 2+3"},
        {"0 T0 # 1", ""},
        {"0 T0 # . T0 . T1 . T1", "0~+3 0~+5"},
        {"0 # T0 # . T0 . . T0 1", "0~>4 0~>6 0~>7"},
        // Reproducing through a teleport beats a jump, in the jump's place.
        {". . 0 T0 . T0 .", "2>0 2~+4 2+1 2~+6"},
        // A plain reproduction beats it, and a jump beats a move through a teleport.
        {"T0 . 0 T0", "2+1"},
        {"T0 # 0 # . T0", "2>4"},
        // It is a duplicate of another cell's plain reproduction.
        {"0 . T0 # T0 0", "0+1"},
    };
    for (const auto& [row, actions] : cases) EXPECT_EQ(RulesGame(row).Actions(), actions) << row;
}

// Only neighbours of the arrival socket are touched, and a converted cell converts nobody in turn:
// after `0+1` the enemy on 2 changes sides and the one on 3 does not. In the third case the
// sleeper on 3 wakes, while the one on 0, beside the source, sleeps on.
TEST(Cell, ConvertsAndWakesOnlyAroundTheSocketWhereItArrives) {
    const struct {
        const char* Before;
        const char* Action;
        const char* After;
    } cases[] = {
        {"0 . 1 1", "0+1", "0 0 0 1"},
        {"1 0 1 . z1 1", "1>3", "1 . 0 0 0 1"},
        {"z0 0 . z0 z0", "1+2", "z0 0 0 0 z0"},
        {"0 T0 1 1 T0 . 1", "0~+5", "0 T0 1 1 T0 0 0"},
        {"0 # T0 1 T0 . z0", "0~>5", ". # T0 1 T0 0 0"},
    };
    for (const auto& [before, action, after] : cases) {
        RulesGame game(before);
        game.Play(action);
        EXPECT_EQ(game.Board(), after);
    }
}

TEST(Cell, GoesToTheEndOfItsOwnersListWhenItJumpsOrIsConverted) {
    RulesGame game(Grid(4, 3),
                   "0 . . 1"
                   " 0 # # 1"
                   " # # . 1");
    game.Play("0>2");
    // Player 0 held 0 and 4. The jump puts the cell now on 2 behind 4, and the converted 3 and 7
    // follow, so actions are listed for 4, 2, 3 and 7. Duplicates are kept, as these cells share
    // the targets 1 and 10.
    game.Player(0).InvalidatePossibleActions(*game.Field, /*withoutDuplicates=*/false);

    EXPECT_EQ(ActionsText(game.Player(0).PossibleActions()),
              "4>10 4+0 4+1 2>0 2>10 2+1 3>1 3>10 7>1 7+10");
}

TEST(Cell, ShowsAJumpBeforeTheFieldChangesAndShakesOnlyFriendsAndThings) {
    LiveGame game(Grid(3, 3), "0 . . . . . . . .");
    Populate(*game.Field, ". # . . 1 z0 . . .");
    // Drops what was shown during setup, so that the journal below holds the jump alone.
    game.Views->TakeJournal();

    const RoutineHandle action = game.World.Start(game.Game->PerformAction(game.Find("0>2")));
    // One frame in, the jump is under way but the field must still have the cell on 0.
    game.World.Step();
    EXPECT_EQ(game.Board(), "0 # . . 1 z0 . . .");

    game.World.StepUntil([&] { return action.IsDone(); });
    EXPECT_EQ(game.Board(), ". # 0 . 0 0 . . .");
    EXPECT_THAT(game.Views->TakeJournal(),
                ElementsAre("cell0 MakeLongMove 2 block1 cell5", "cell5 WakeUp",
                            "cell4 TransformToEnemyCell 2"));
    EXPECT_EQ(game.Field->TryGetResidentBySocket(4)->View()->Name, "convert4");
}

// Each way has two parts: an ordinary move onto the near teleport, then the passage to the target.
// In a reproduction it is the offspring, cell1, that passes through.
TEST(Cell, ShowsItsWayThroughTeleports) {
    LiveGame game("0 T0 . 1 # . T0 .");
    game.Play("0~+5 3~>7");

    EXPECT_THAT(
        game.Views->TakeJournal(),
        ElementsAre("cell0 MakeReproductionMove 1",
                    "cell1 MoveThroughTeleport teleport1 teleport6 5", "cell3 MakeLongMove 1",
                    "cell3 MoveThroughTeleport teleport1 teleport6 7"));
}

TEST(Cell, PaintsItsOwnersTargetsForAsLongAsItStandsOnThem) {
    using Paint = std::map<int, CellType>;
    LiveGame game("0 . . . 1 1 . .", PaintBattle({{0, 2, 7}, {2, 6}}));
    EXPECT_EQ(game.Views->PaintedSockets, (Paint{{0, CellType::Good}}));

    game.Play("0>2");
    EXPECT_EQ(game.Views->PaintedSockets, (Paint{{2, CellType::Good}}));

    // The cell arriving on 3 converts the one on 2, which is a target of both players, so the
    // socket changes its paint instead of losing it.
    game.Play("4+3");
    EXPECT_EQ(game.Views->PaintedSockets, (Paint{{2, CellType::Bad}}));
    EXPECT_THAT(game.Views->TakeJournal(), testing::Contains("convert0 PaintOn"));

    // One undo takes back both moves, so the paint is that of the start.
    game.Undo();
    EXPECT_EQ(game.Views->PaintedSockets, (Paint{{0, CellType::Good}}));
}

TEST(Actions, AreEqualByKindAndByWhatIdentifiesThem) {
    const auto use = [](AbilityAction wrapped) {
        return GameAction(UseAbilityFromInventoryAction(0, 5, wrapped));
    };
    EXPECT_EQ(GameAction(MoveAction(1, 3)), GameAction(MoveAction(1, 3)));
    EXPECT_NE(GameAction(MoveAction(1, 3)), GameAction(MoveAction(2, 3)));
    EXPECT_NE(GameAction(MoveAction(1, 3)), GameAction(ReproductAction(1, 3)));
    // The flag for reproduction is left out of the comparison, and so is the wrapped ability
    // below: a bomb and a blocked socket are equal when slot and target agree.
    EXPECT_EQ(MoveThroughTeleportAction(1, 5, 2, 4, true),
              MoveThroughTeleportAction(1, 5, 2, 4, false));
    EXPECT_EQ(use(SpawnBombAction(5, true, 1)), use(BlockSocketAction(5, false, 2)));

    EXPECT_EQ(GameAction(MoveAction(1, 3)).GetHashCode(), 398);
    EXPECT_EQ(use(SpawnBombAction()).GetHashCode(), 1985);
}

// The text is compared exactly, so renaming or reordering a field fails here, odd spellings
// included.
TEST(Actions, WriteAllThatAPeerNeedsToRepeatThem) {
    EXPECT_EQ(ToJson(MoveAction(3, 7)), R"({"_sourceSocketId":3,"_targetSocketId":7})");
    EXPECT_EQ(ToJson(MoveThroughTeleportAction(1, 5, 2, 4, true)),
              R"({"_sourceTeleportSocketId":2,"_targetSocketId":5,"_targetTeleportSocketId":4,)"
              R"("_sourceSocketId":1,"Reproduct":true})");
    EXPECT_EQ(ToJson(SpawnBombAction(5, true, 2)),
              R"({"_targetSocketId":5,"_lifetime":2,"_switchPlayer":true})");
}

} // namespace
} // namespace ovelin::rules
