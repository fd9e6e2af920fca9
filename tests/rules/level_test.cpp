/*
 * Checks how level data enters and leaves the rules: JSON is parsed and written back, moves are
 * flattened to records, and unplayable levels are refused with exact messages.
 */
#include <gmock/gmock.h>

#include "engine/assets/json_view.h"
#include "rules/level/serialized_move.h"
#include "support/rules/rules_game.h"
#include "support/test_world.h"

namespace ovelin::rules {
namespace {

using namespace test;

TEST(LevelVariant, GetsAnIdOnceAndStoresIt) {
    LevelVariant level;
    const std::string id = level.Id();

    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(LevelVariant().Id(), id);
    // The id has to travel in the JSON, because a freshly built level draws a different one.
    EXPECT_EQ(FromJson<LevelVariant>(JsonView::Parse(ToJson(level), "level")).Id(), id);
}

TEST(LevelVariant, ReadsWhatIsGivenAndKeepsTheDefaultsOfTheRest) {
    const auto level = FromJson<LevelVariant>(JsonView::Parse(R"({
        "GameMode": "Puzzle",
        "PlayerDatas": [{"PlayerType": "Computer", "Id": 1, "SocketsToOccupy": [4, 2],
                         "InventorySlots": [{"AbilityType": "Bomb"}]}]})",
                                                              "level"));
    const PlayerData& player = level.PlayerDatas.at(0);

    EXPECT_EQ(level.GameMode, GameMode::Puzzle);
    // Neither "Bad" nor the lifetime of 2 checked below stands in the JSON, so both show defaults
    // filling the gaps.
    EXPECT_EQ(player.ToString(), "Bad Computer 1");
    EXPECT_EQ(player.SocketsToOccupy, (std::vector{4, 2}));
    EXPECT_EQ(player.InventorySlots.at(0).Lifetime, 2);
}

TEST(SerializedMove, RecordsASourceOnlyForACellsAction) {
    const UseAbilityFromInventoryAction ability(0, 5, SpawnBombAction(5, false, 2));

    EXPECT_EQ(SerializedMove::Of(MoveAction(1, 3), 0, 1, 0).ToString(),
              "PlayerId: 0, ActionTypeName: MoveAction, TargetSocketId: 3, SourceSocketId: 1");
    // Here -1 means that the action starts from no cell.
    EXPECT_EQ(SerializedMove::Of(ability, 0, 1, 0).SourceSocketId, -1);
}

TEST(MatchRules, RefuseLevelsThatCannotBePlayed) {
    EXPECT_EQ(ErrorOf([] { RulesGame("0", LevelVariant()); }),
              "IEnumerable<IPlayer> players is empty");
    EXPECT_EQ(ErrorOf([] {
                  RulesGame("0 1", Puzzle({{}, {}}));
              }),
              "Режим кооператива без целевых сокетов не поддерживается");
    // The lesson itself can be built. The refusal comes when a decision tree is asked for.
    EXPECT_EQ(ErrorOf([] { RulesGame("0 1", Lesson()).DecisionTrees(2); }), "неизвестный тип игры");
}

} // namespace
} // namespace ovelin::rules
