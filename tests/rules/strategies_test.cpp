/*
 * Checks how the strategies judge positions in battles, paint battles, puzzles and lessons. Small
 * boards are set up directly, with the round and action counters forced where limits matter, and
 * the strategy is asked for the end, the winner, the lost sockets and a rank. The boards are
 * mostly not played, so a case depends on its row, level and counters alone.
 */
#include <gmock/gmock.h>

#include "support/rules/rules_game.h"

namespace ovelin::rules {
namespace {

using namespace test;

// Stands for a null winner, as the players' ids start at 0.
constexpr int Nobody = -1;

template <class Change>
LevelVariant Changed(LevelVariant level, Change change) {
    // The level was passed by value, so the shared base levels stay as they are for other cases.
    change(level);
    return level;
}

void LimitRoundsToTwo(LevelVariant& level) {
    level.NeedLimitRounds = true;
    level.RoundsLimit = 2;
}

void LimitActionsToFourAsWell(LevelVariant& level) {
    LimitRoundsToTwo(level);
    level.NeedLimitActions = true;
    // With this limit set, the round limit no longer ends the puzzle: round 3 with action 4 goes
    // on, while round 1 with action 5 is over. A limit is the last value allowed, so play ends one
    // past it.
    level.ActionsLimit = 4;
}

TEST(Strategies, TellTheEndTheWinnerAndWhatWasLost) {
    const LevelVariant score = Changed(Battle(), [](auto& l) { l.GameGoal = GameGoal::GetScore; });
    const LevelVariant sleeper =
        Changed(Battle(), [](auto& l) { l.PlayerDatas[1].IsSleeping = true; });
    const LevelVariant paint = PaintBattle({{2, 0}, {1, 3}});
    const LevelVariant puzzle = Puzzle({{2, 0, 2}, {3}, {}});
    const struct {
        LevelVariant Level;
        const char* Row;
        bool IsOver;
        int WinnerId;
        std::vector<int> Lost;
        int Round = 1;
        int Action = 1;
    } cases[] = {
        {Battle(), "0 0 1 1", false, Nobody, {2, 3}},
        {Battle(), "z0 . # .", true, 0, {}},
        {sleeper, ". 1", true, Nobody, {1}},
        {Battle(3), ". 2 1", false, Nobody, {2, 1}},
        {Changed(Battle(), LimitRoundsToTwo), "0 1", false, Nobody, {1}, 2},
        {Changed(Battle(), LimitRoundsToTwo), "0 1", true, Nobody, {1}, 3},
        {score, "0 1 1 #", true, 1, {1, 2}},
        {score, "0 1 1 .", false, Nobody, {1, 2}},
        {score, "0 1", false, Nobody, {1}},

        {paint, "0 1 1 0", false, Nobody, {2}},
        {paint, "0 1 0 .", true, 0, {}},
        {paint, "0 1 . 1", true, 1, {2}},
        {paint, "1 . . .", true, Nobody, {2, 0}},
        {Changed(paint, LimitRoundsToTwo), "0 1 . .", true, Nobody, {2}, 3},
        {PaintBattle({{1}, {}}), "0 . 1", true, 1, {1}},

        {puzzle, "1 0 . .", false, Nobody, {2, 0, 3}},
        {puzzle, "0 . 0 1", true, 0, {}},
        {puzzle, "0 . 0 2", true, Nobody, {3}},
        {Changed(puzzle, LimitRoundsToTwo), "0 1 0 .", true, Nobody, {3}, 3},
        {Changed(puzzle, LimitActionsToFourAsWell), "0 1 0 .", false, Nobody, {3}, 3, 4},
        {Changed(puzzle, LimitActionsToFourAsWell), "0 1 0 .", true, Nobody, {3}, 1, 5},

        {Lesson(), "1", false, 0, {}},
    };
    for (const auto& [level, row, isOver, winnerId, lost, round, action] : cases) {
        SCOPED_TRACE(row);
        const RulesGame game(row, level);
        game.Field->SetCurrentRoundAndAction(round, action);
        const Player* winner = game.Strategy->GetWinner(*game.Field);

        EXPECT_EQ(game.Strategy->IsGameOver(*game.Game), isOver);
        EXPECT_EQ(winner ? winner->Id() : Nobody, winnerId);
        // The order counts. In a battle the others' cells come player by player, so ". 2 1" gives
        // 2, then 1. In a puzzle uncovered targets come as listed and without repeats: targets 2,
        // 0, 2 give 2, 0. A target held by the wrong player is still lost, as "0 . 0 2" shows for
        // socket 3.
        EXPECT_EQ(game.Strategy->GetLooseSockets(*game.Game), lost);
    }
}

// The comparison is exact, and float sums depend on the order of addition. The expected values are
// therefore grouped as sums, and regrouping them could break a case without any change in the
// rules.
TEST(Strategies, RankAPositionToTheLastBit) {
    const LevelVariant paint = PaintBattle({{0, 1}, {2, 3}});
    const LevelVariant puzzle = Puzzle({{0}, {1, 2, 3}, {}});
    const struct {
        LevelVariant Level;
        BoardShape Shape;
        const char* Board;
        int PlayerId;
        float Rank;
        /// 0 while the game goes on.
        int OverInRound = 0;
    } cases[] = {
        {Battle(), Row(1), "0", 0, 2.1f + 3},
        {Battle(), Row(4), "0 0 0 1", 0, (2.1f + 3) + (4 + 2) + 2 - 3},
        {Battle(), Grid(3, 3), "0 0 . . 0 . . . .", 0, 2 + 1.5f + 1},
        {Battle(3), Row(4), "0 1 1 1", 1, 3 - 1 + 100},
        {Battle(), Row(2), "0 .", 0, 500.125f, 4},
        {Battle(), Row(2), "0 .", 1, -500 - 1 - 100, 4},

        {paint, Row(4), "0 1 0 .", 0, 1 + 0.25f - 0.25f},
        {paint, Row(4), "0 . . .", 0, 1 + 500},
        {paint, Row(4), "0 0 . 1", 0, 500.25f, 2},
        {paint, Row(4), "0 0 . 1", 1, -600, 2},
        {paint, Row(4), "0 . . 1", 1, -500, 2},

        {puzzle, Row(5), "0 1 1 . 1", 1, 1 + 0.33f + 1 + 1 + 0.33f + 0.33f},
        {puzzle, Row(5), "0 1 1 1 .", 1, 500.5f, 1},
        {puzzle, Row(5), "0 1 1 . .", 1, -500.25f, 2},
    };
    for (const auto& [level, shape, board, playerId, rank, overInRound] : cases) {
        const RulesGame game(shape, board, level);
        if (overInRound > 0) {
            // The round of the end is part of the rank: a win is worth 500.5 in round 1, 500.25 in
            // round 2 and 500.125 in round 4, so an earlier win ranks higher.
            game.Field->SetCurrentRoundAndAction(overInRound, 1);
            game.Game->Stop();
        }
        EXPECT_EQ(game.Strategy->GetRankForPlayer(game.Player(playerId), *game.Game), rank)
            << board;
    }
}

TEST(Strategies, FindTargetsByThePlayersPlaceInTheLevelAndNotByItsAuthorsNumber) {
    // The pairs give a duplicate id and a swapped one. With 1 and 0, a lookup by the level's ids
    // would give the second player target 0, which is empty, and nobody would win.
    for (const auto& [firstId, secondId] : {std::pair(0, 0), std::pair(1, 0)}) {
        LevelVariant level = PaintBattle({{0}, {2}});
        level.PlayerDatas[0].Id = firstId;
        level.PlayerDatas[1].Id = secondId;
        const RulesGame game(". 0 1", level);

        EXPECT_EQ(game.Strategy->GetWinner(*game.Field), &game.Player(1));
    }
}

TEST(Strategies, ABlockedBattleEndsWithoutAWinner) {
    RulesGame game(". 0 0 # 1", Battle());
    // This fills the last free socket, so neither side can act. Player 0 leads by three cells to
    // one, but in a plain battle a lead is not a win while the enemy still has a cell.
    game.Play("1+0");

    EXPECT_TRUE(game.Game->IsOver());
    EXPECT_EQ(game.Strategy->GetWinner(*game.Field), nullptr);
}

} // namespace
} // namespace ovelin::rules
