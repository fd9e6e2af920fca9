/*
 * Pins down what the computer player chooses and how much work it does to choose it. Decision
 * trees are run directly on small boards, while the calculator is asked for turns and hints, both
 * on the calling thread and in the background. In the turn texts, "2+3" is a reproduction from
 * socket 2 to 3, "2>4" a move, and "0@4" an ability used on socket 4. The thread tests start
 * searches, change or destroy the game meanwhile, and compare the results with those computed
 * directly.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "rules/search/best_actions_calculator.h"
#include "rules/search/pvp_decision_tree.h"
#include "support/boards/reference_battle.h"
#include "support/rules/live_game.h"

namespace ovelin::rules {
namespace {

using namespace test;

BestActionsCalculator CalculatorFor(const GameSetup& game, const LevelVariant& level,
                                    std::vector<SerializedMove> solution = {}) {
    return {game.DecisionTrees, game.Players, std::move(solution), MoveLimits(level)};
}

// These numbers are the signature of the rules and the search. They change only on purpose.
TEST(ReferenceBattle, HasItsKnownNumberOfPositions) {
    const GameSetup battle = ReferenceBattle();
    std::int64_t total = 0;
    int depth = 0;
    for (const int sequences : {16, 256, 6460, 155888}) {
        // The count covers all depths so far, so the new sequences are added to a running total:
        // 16, 272, 6732 and 162620.
        EXPECT_EQ(CountPositions(*battle.Game, ++depth), total += sequences);
    }
}

TEST(ReferenceBattle, IsSearchedInItsKnownNumberOfPositions) {
    const GameSetup battle = ReferenceBattle();
    int depth = 0;
    for (const int positions : {16, 107, 1705, 11450}) {
        // A new tree for each depth, and its count is read after the search has run. At depth 4
        // the search visits 11450 positions, against the 162620 counted above.
        const auto tree = battle.DecisionTrees(++depth);
        EXPECT_EQ(ActionsText(tree->GetActions(*battle.Game)), "0+1");
        EXPECT_EQ(tree->PositionCount(), positions);
    }
}

TEST(Search, FindsTheBestTurn) {
    LevelVariant armed = Battle();
    armed.PlayerDatas[0].InventorySlots = {{.AbilityType = AbilityType::Bomb, .Lifetime = 1}};
    // The two "answer" rows share a board and differ in depth. After 4+3 the enemy at 0 can jump
    // to 2 and take the cell at 3, which depth 1 cannot see. Depth 2 sees it and picks 4+5, out of
    // that jump's reach. The armed row shows that one turn may hold several actions.
    const struct {
        const char* Name;
        LevelVariant Level;
        const char* Row;
        int Depth;
        const char* Turn;
    } cases[] = {
        {"no depth", Battle(), "0 . . 1", 0, ""},
        {"no action", Battle(), "0 # # . 1", 2, ""},
        {"the first of two equals", Battle(), "# . 0 . # # . 1", 1, "2+1"},
        {"greedy", Battle(), "# . 0 . 1 # . 1 #", 1, "2+3"},
        {"blind to the answer", Battle(), "1 # . . 0 . #", 1, "4+3"},
        {"wary of the answer", Battle(), "1 # . . 0 . #", 2, "4+5"},
        {"a bomb, then a move", armed, "0 . # # . 1", 1, "0@4 0+1"},
        {"towards a puzzle's target", Puzzle({{6}}), ". . 0 . . . .", 2, "2>4"},
    };
    for (const auto& [name, level, row, depth, turn] : cases) {
        const RulesGame game(row, level);
        EXPECT_EQ(ActionsText(game.DecisionTrees(depth)->GetActions(*game.Game)), turn) << name;
    }
}

TEST(Search, OfAPuzzleEndsAtTheFirstWinEvenIfAFasterOneExists) {
    const RulesGame game("0 . . .", Puzzle({{1}}));
    const auto tree = game.DecisionTrees(3);

    // Reproducing from 0 to 1 would cover the target at once, but the jump to 2 is tried first and
    // still leads to a win within three moves. The four visited positions show that the search
    // stops there.
    EXPECT_EQ(ActionsText(tree->GetActions(*game.Game)), "0>2");
    EXPECT_EQ(tree->PositionCount(), 4);
}

TEST(Hint, ReplaysTheRecordedMovesOfTheRoundOrElseSearches) {
    const auto move = [](const char* type, int source, int target, int order = 0, int round = 1,
                         int player = 0) {
        // The record stores the target before the source, the reverse of this lambda's parameters.
        return SerializedMove{player, round, order, type, target, source};
    };
    const LevelVariant puzzle = Puzzle({{1, 4}, {7}});
    // Marks cases with no usable record. The loop replaces it with the turn that an ordinary
    // search finds.
    const char* const searched = "the search's";
    const struct {
        LevelVariant Level;
        bool LimitsRounds;
        std::vector<SerializedMove> Solution;
        std::string Hint;
    } cases[] = {
        {Battle(),
         true,
         {move("MoveAction", 2, 4, 1), move("ReproductAction", 0, 3),
          move("MoveAction", 7, 5, 0, 1, 1)},
         "2+3 2>4"},
        {Battle(), true, {move("MoveAction", -1, 4)}, "2>4"},
        {Battle(), true, {move("MoveAction", 2, 4, 0, 2)}, ""},
        {Battle(), false, {move("MoveAction", 2, 4)}, searched},
        {Battle(), true, {move("MoveAction", 0, 4)}, searched},
        // Two cells could make this reproduction, and only a puzzle tells them apart.
        {Battle(), true, {move("ReproductAction", 2, 1)}, searched},
        {puzzle, true, {move("ReproductAction", 2, 1)}, "2+1"},
    };
    // Bound by value, because the loop alters the level and may replace the hint. In the first
    // case the records are sorted by their order and the other player's is dropped. Its
    // reproduction names source 0, yet the hint is 2+3, as only the cell at 2 lies next to 3.
    for (auto [level, limitsRounds, solution, hint] : cases) {
        level.NeedLimitRounds = limitsRounds;
        // Set in every case, so the flag above alone decides whether records are used. A record
        // for round 2 gives an empty hint in round 1, not a search.
        level.RoundsLimit = 9;
        const LiveGame game("0 . 0 . . . . 1", level);
        const BestActionsCalculator calculator = CalculatorFor(game, level, solution);
        if (hint == searched) hint = ActionsText(calculator.Calculate(0, *game.Game));

        EXPECT_EQ(ActionsText(calculator.CalculateHint(0, *game.Game)), hint);
        EXPECT_EQ(ActionsText(calculator.StartCalculateHint(0, *game.Game)->Wait().Actions), hint);
    }
}

TEST(SearchThreads, ChoosesAsOnTheGamesOwnThreadWhileTheGameGoesOnAndEnds) {
    // After the jump the live game lists its cells in another order than a clone would.
    const std::string_view row = "# . . # 0 # 0 . # # . . 1";
    LevelVariant level = Battle();
    level.PlayerDatas[0].DecisionTreeDepth = 1;
    auto game = std::make_unique<LiveGame>(row, level);
    game->Play("4>2 12>10");
    const BestActionsCalculator calculator = CalculatorFor(*game, level);
    EXPECT_EQ(ActionsText(calculator.Calculate(0, *game->Game)), "6+7");

    const auto search = calculator.StartCalculate(0, *game->Game);
    // The game moves on and is then destroyed before the result is read. The search must therefore
    // work on what it took at the start, and still answer for that position.
    game->Play("2+1 10+11");
    game = nullptr;

    EXPECT_EQ(ActionsText(search->Wait().Actions), "6+7");
    // Waiting and polling must hand out the same stored object.
    EXPECT_EQ(search->Result(), &search->Wait());
}

TEST(SearchThreads, SeveralRunBesideEachOtherAndTheGame) {
    LevelVariant level = Puzzle({{24, 20}, {4}});
    level.PlayerDatas[0].InventorySlots = {{.AbilityType = AbilityType::Bomb}};
    RulesGame game(Grid(5, 5), "0 . . . . . T0 . j3 . . . *2 . . . b2 . T0 . . . 1", level);
    const BestActionsCalculator calculator = CalculatorFor(game, level);

    std::vector<std::pair<std::unique_ptr<BackgroundSearch>, std::vector<GameAction>>> searches;
    for (int turn = 0; turn < 3; ++turn) {
        auto search = calculator.StartCalculate(game.CurrentPlayerId(), *game.Game);
        // The expected turn is computed directly from the same position, before the game moves on
        // below.
        searches.emplace_back(std::move(search),
                              calculator.Calculate(game.CurrentPlayerId(), *game.Game));
        // Played while earlier searches may still be running, so they must not read the live
        // field.
        game.Perform(game.Field->CurrentPlayer().PossibleActions().back());
    }
    for (const auto& [search, expected] : searches) {
        while (!search->Result()) std::this_thread::yield();
        EXPECT_EQ(search->Result()->Actions, expected);
    }
}

TEST(SearchThreads, AnEndlessSearchIsStoppedByItsOwner) {
    constexpr int endlessDepth = 30;
    const GameSetup battle = ReferenceBattle();
    // Its target cannot be reached.
    const RulesGame puzzle(Grid(5, 5), "0 ##", Puzzle({{1}}));

    // The cast gives both pointers one type, without which the list's type could not be deduced.
    for (const GameSetup* game : {&battle, static_cast<const GameSetup*>(&puzzle)}) {
        BackgroundSearch search(game->DecisionTrees(endlessDepth), *game->Game);
        // Not disposed by hand: its destructor has to stop the search, or the test would hang at
        // the end of the loop body.
        const BackgroundSearch merelyDestroyed(game->DecisionTrees(endlessDepth), *game->Game);
        // A null result means that the search is still running, so the depth must be too great to
        // finish by now.
        EXPECT_EQ(search.Result(), nullptr);

        search.Dispose();
        // Read without waiting: once disposed, the search must already hold a result, and an empty
        // one.
        EXPECT_THAT(search.Result()->Actions, testing::IsEmpty());
    }
}

TEST(SearchThreads, AnErrorComesBackAsTheResult) {
    const RulesGame lonely("0 .", Battle(1));
    const auto failed = CalculatorFor(lonely, Battle(1)).StartCalculate(0, *lonely.Game);
    EXPECT_EQ(Describe(failed->Wait().Error), "A battle needs at least two players");

    const RulesGame lesson("0 . 1", Lesson());
    const auto refused = CalculatorFor(lesson, Lesson()).StartCalculate(0, *lesson.Game);
    // The refusal is neither thrown by the start nor waited for, so the result must be there as
    // soon as the search is returned.
    EXPECT_EQ(Describe(refused->Result()->Error), "неизвестный тип игры");
}

} // namespace
} // namespace ovelin::rules
