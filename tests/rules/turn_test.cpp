/*
 * Follows a turn from the choice of player to the end of the match. Turn order is tested on the
 * bare rules, by switching players and noting who comes next. The live game is tested through a
 * journal in which its events and the calls to its views are written in one sequence, so the order
 * between them is checked too. Other cases end, clone or tear down a match and check what still
 * reaches the views.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "rules/game/finalizers.h"
#include "rules/players/player_cells_behaviour.h"
#include "support/rules/live_game.h"

namespace ovelin::rules {
namespace {

using namespace test;
using testing::ElementsAre;

LevelVariant Asleep(LevelVariant level, std::initializer_list<int> playerIds) {
    // The ids serve as indexes into the level's list of players.
    for (const int id : playerIds) level.PlayerDatas[id].IsSleeping = true;
    return level;
}

LevelVariant ForScore() {
    LevelVariant level = Battle();
    level.GameGoal = GameGoal::GetScore;
    return level;
}

TEST(TurnOrder, ChoosesTheNextPlayerAndCountsRounds) {
    // The round grows when the turn passes the leader's place, even if the leader is stuck. With a
    // sleeping leader it stays at 1. If the other player is stuck, a battle reports "!" when the
    // turn comes back to the same player, though that player could act, while a paint battle
    // reports ":".
    const LevelVariant paint = PaintBattle({{0}, {0}});
    const LevelVariant puzzle = Puzzle({{0}, {0}, {0}});
    const struct {
        const char* Name;
        LevelVariant Level;
        const char* Row;
        /// For each switch: the current player, "!" if nobody can act, and the round.
        const char* Switches;
    } cases[] = {
        {"in turn", Battle(3), "0 . 1 . 2", "1:1 2:1 0:2 1:2 "},
        {"past one who is stuck", Battle(3), "1 # # 0 . 2", "2:1 0:2 2:2 0:3 "},
        {"alone", Battle(1), "0 .", "0!2 0!3 0!4 0!5 "},
        {"other asleep", Asleep(Battle(), {1}), "0 . 1", "0:2 0:3 0:4 0:5 "},
        {"leader asleep", Asleep(Battle(), {0}), "0 . 1", "1:1 1:1 1:1 1:1 "},
        {"other stuck", Battle(), "0 # # 1 .", "1:1 1!2 1!3 1!4 "},
        {"paint, other stuck", paint, "0 # # 1 .", "1:1 1:2 1:3 1:4 "},
        {"paint, past the stuck leader", PaintBattle({{0}, {0}, {0}}), "0 # # 1 . 2 .",
         "1:1 2:1 1:2 2:2 "},
        {"paint, both stuck", paint, "0 1", "0!2 0!3 0!4 0!5 "},
        {"puzzle, past a sleeper", Asleep(puzzle, {1}), "0 . 1 2", "2:1 0:2 2:2 0:3 "},
        {"puzzle, all stuck", puzzle, "0 1 2", "1!1 2!1 0!2 1!2 "},
        {"puzzle, all asleep", Asleep(puzzle, {0, 1, 2}), "0 . 1 2", "0!2 0!3 0!4 0!5 "},
    };
    for (const auto& [name, level, row, expected] : cases) {
        const RulesGame game(row, level);
        std::string switches;
        for (int i = 0; i < 4; ++i) {
            const bool canAct = game.Field->PlayerChain().TrySwitchToNextPlayer(*game.Field);
            switches += fmt::format("{}{}{} ", game.CurrentPlayerId(), canAct ? ':' : '!',
                                    game.Field->CurrentRound());
        }
        EXPECT_EQ(switches, expected) << name;
        // Every switch counts as an action, even one that reports that nobody can act.
        EXPECT_EQ(game.Field->CurrentAction(), 5) << name;
    }
}

TEST(TurnOrder, APuzzlePlayerMovesEveryonesCellsAndItsOwnComeFirst) {
    RulesGame game("0 . 1 # # 0 . #", Puzzle({{1}, {6}}));
    EXPECT_EQ(game.Actions(), "0+1 5+6 2+1");
    game.Play("5+6");
    // It is now player 1's turn, so its cell at 2 comes before player 0's cell at 0. The cells at
    // 5 and 6 have no free socket left.
    EXPECT_EQ(game.Actions(), "2+1 0+1");
}

/// Notes the game's events in the journal of its views.
void WriteEvents(LiveGame& game) {
    // The listeners copy this lambda, but it holds the game by reference, so the game has to
    // outlive any event they hear.
    const auto write = [&game](const std::string& line) {
        // The suffix is judged at the moment of the event, which shows whether a listener already
        // sees the game as over.
        game.Views->Write(line + (game.Game->IsOver() ? ", over" : ""));
    };
    game.Events->ActionStarted.AddListener(
        [=](auto args) { write(fmt::format("started {}", args.WillChangedRound)); });
    game.Events->ActionCompleted.AddListener(
        [=](auto args) { write(fmt::format("completed {}", args.PlayerSwitched)); });
    game.Field->RoundChanged().AddListener([=](auto args) {
        write(fmt::format("round {} to {}", args.PreviousRound, args.CurrentRound));
    });
    game.Game->GameOver().AddListener([=] { write("game over"); });
}

TEST(Game, TellsOfAnActionInOrder) {
    LevelVariant armed = Battle();
    armed.PlayerDatas[0].InventorySlots = {{.AbilityType = AbilityType::SocketFreezing}};
    // Using an ability keeps the turn while the player can still act, so nothing ticks or melts in
    // the first case. In the second, socket 2 is blocked and the new frost closes socket 1, so the
    // turn ends and the frost melts by one. In the last, player 1 is stuck, so the round changes
    // and the free sockets 7 and 8 are filled before the game is over.
    const struct {
        LevelVariant Level;
        const char* Row;
        const char* Action;
        std::vector<std::string> Journal;
    } cases[] = {
        {armed, "0 . . b3 1", "0@1", {"started false", "completed false"}},
        // With no action left, the turn ends after all.
        {armed, "0 . # . 1", "0@1", {"started false", "frost1 Melt 1", "completed true"}},
        {Battle(),
         "0 . *3 b3 . 1",
         "0+1",
         {"started true", "cell0 MakeReproductionMove 1", "bomb3 Tick 2", "frost2 Melt 2",
          "completed true"}},
        {ForScore(),
         "0 . # # 1 # # . .",
         "0+1",
         {"started true", "cell0 MakeReproductionMove 1", "round 1 to 2", "cell7 ApplyAppearPose",
          "cell8 ApplyAppearPose", "cell7 Appear", "cell8 Appear", "completed true",
          "game over, over"}},
    };
    for (const auto& [level, row, action, journal] : cases) {
        LiveGame game(row, level);
        WriteEvents(game);
        game.Play(action);
        EXPECT_EQ(game.Views->TakeJournal(), journal) << row;
    }
}

TEST(Game, ACloneEndsWithoutTheLiveGameNoticing) {
    LiveGame game("0 . # # 1 # # . .", ForScore());
    WriteEvents(game);
    const Ref<IGame> next = PositionAfter(*game.Game, game.Find("0+1"));

    EXPECT_TRUE(next->IsOver());
    // Being over has to survive a second cloning as well.
    EXPECT_TRUE(next->Clone()->IsOver());
    EXPECT_EQ(BoardText(next->Field()), "0 0 # # 1 # # 0 0");
    // The clone filled sockets 7 and 8 and ended, yet no event or animation of it may reach the
    // live game's journal.
    EXPECT_THAT(game.Views->TakeJournal(), testing::IsEmpty());
}

TEST(Game, StopsAndRestarts) {
    LiveGame game("0 . #");
    WriteEvents(game);
    game.Game->Stop();
    // A second stop is not swallowed: it raises the event again, as the journal below shows.
    game.Game->Stop();
    game.Game->Restart();

    EXPECT_FALSE(game.Game->IsOver());
    EXPECT_THAT(game.Views->TakeJournal(),
                ElementsAre("game over, over", "game over, over", "cell0 TurnOffEmotion"));
}

TEST(Game, AnActionOutlastsItsMatchQuietly) {
    LevelVariant level = PaintBattle({{1, 2, 8}, {0, 8}});
    // Cuts the action off after 0 to 15 frames, so that the teardown falls into different stages
    // of it.
    for (int frames = 0; frames < 16; ++frames) {
        LiveGame game("0 . 1 b1 1 j0 . *1 .", level);
        // Started by hand, as the test needs the handle to stop partway and later see the action
        // end.
        const RoutineHandle action = game.World.Start(game.Game->PerformAction(game.Find("0+1")));
        game.World.Step(frames);

        game.Field->Dispose();
        game.Views->DestroyViews();
        // Stands for the next match's paint. Socket 2 is also a target in this level, so a late
        // repaint or clearing by the old action would show.
        game.Views->PaintedSockets = {{2, CellType::Bad}};
        game.History = nullptr;
        game.Game = nullptr;
        game.Field = nullptr;
        // The match is gone, but its action must still run to its end in the world that remains.
        game.World.StepUntil([&] { return action.IsDone(); });

        // The sockets belong to the next match by now.
        EXPECT_THAT(game.Views->PaintedSockets, ElementsAre(std::pair(2, CellType::Bad))) << frames;
    }
}

TEST(PlayerCellsBehaviour, CuesTheCellsOfANewPlayerUntilItIsDisposed) {
    LiveGame game("0 . . . . . 1 1");
    PlayerCellsBehaviour behaviour(*game.Events, *game.Game);
    game.Play("0+1");
    // The move after this passes the turn to player 0, whose cells would be cued if the behaviour
    // were still listening.
    behaviour.Dispose();
    game.Play("6+5");

    EXPECT_THAT(game.Views->TakeJournal(),
                ElementsAre("cell0 MakeReproductionMove 1", "cell6 HighlighMove",
                            "cell7 HighlighMove", "cell6 MakeReproductionMove 5"));
}

TEST(SpecifiedSocketsFinilizer, FillsTheCurrentPlayersTargetsStepByStep) {
    const RulesGame game("# 0 . . # . # 0", PaintBattle({{5, 1, 2, 3}, {}}));
    const SpecifiedSocketsFinilizer finalizer(SpecifiedSockets{game.Players});
    // Runs the finishing steps to their end before the board is read.
    const auto& executor = foundation::DefaultExecutor::Instance;
    static_cast<void>(executor.Execute(finalizer.FinishGame(*game.Field, executor)));

    // Socket 1 was covered already, and 2 and 3 are filled by reproduction. Socket 5 has no
    // neighbour to grow from, so the cell at 7 jumps there and leaves its own socket empty.
    EXPECT_EQ(game.Board(), "# 0 0 0 # 0 # .");
}

} // namespace
} // namespace ovelin::rules
