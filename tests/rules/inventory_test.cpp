/*
 * Plays abilities from the inventory, where `0@3` uses slot 0 on socket 3. The tests follow when a
 * slot is offered, how its count falls and when its effect reaches the field. Much depends on
 * whether a use ends the turn: Bombs keeps it, Frost passes it on.
 */
#include <gmock/gmock.h>

#include "support/rules/live_game.h"

namespace ovelin::rules {
namespace {

using namespace test;
using testing::HasSubstr;
using testing::Not;

constexpr InventorySlotData Bombs{.AbilityType = AbilityType::Bomb, .ItemsCount = 3, .Lifetime = 5};
constexpr InventorySlotData Frost{
    .AbilityType = AbilityType::SocketFreezing, .ItemsCount = 2, .SwitchPlayerAfterUse = true};

// Gives the slots to player 0 alone.
LevelVariant With(std::vector<InventorySlotData> slots, LevelVariant level = Lesson()) {
    level.PlayerDatas[0].InventorySlots = std::move(slots);
    return level;
}

TEST(Inventory, OffersEveryFreeSocketSlotBySlotBeforeTheCells) {
    const InventorySlotData unset;
    const InventorySlotData spent{.AbilityType = AbilityType::Bomb, .ItemsCount = 0};
    // The unset slot gets no number, but the spent one keeps its own and offers nothing. Frost,
    // fourth in the list, is therefore slot 2.
    EXPECT_EQ(RulesGame("0 . 1 .", With({Bombs, unset, spent, Frost})).Actions(),
              "0@1 0@3 2@1 2@3 0+1");
}

TEST(Inventory, ASlotThatKeepsTheTurnServesOnceInIt) {
    RulesGame game("0 . . . . . . 1", With({Bombs}));
    game.Play("0@3");
    EXPECT_EQ(game.Actions(), "0>2 0+1");
    EXPECT_EQ(game.Field->GetState(), "0, BasicCell, 0|3, TimeBomb, 0|7, BasicCell, 1");

    game.Play("0+1 7+6");
    // The bomb began at 5 and has ticked once for each of the two turns ended since, so it shows
    // 3.
    EXPECT_EQ(game.Board(), "0 0 . b3 . . 1 1");
    EXPECT_THAT(game.Actions(), HasSubstr("0@2"));
    EXPECT_EQ(game.Player(0).Inventory().Slots()[0].Count(), 2);
}

TEST(Inventory, ASlotMayCloseTheOthersUntilTheTurnEnds) {
    InventorySlotData closing = Bombs;
    closing.DisableInventoryAfterUse = true;
    RulesGame game("0 . . . . . . 1", With({closing, Frost}));

    game.Play("0@3");
    // Frost was not used, yet it is closed along with the slot that was.
    EXPECT_THAT(game.Actions(), Not(HasSubstr("@")));
    game.Play("0+1 7+6");
    EXPECT_THAT(game.Actions(), HasSubstr("1@2"));
}

TEST(Inventory, CountsATurnOnlyAfterTheNextPlayersActionsAreListed) {
    InventorySlotData late = Bombs;
    late.NumberOfMovesAfterWhichAbilityCanBeUsed = 2;
    RulesGame game("0 . . . . . . 1", With({late}));
    const InventorySlot& slot = game.Player(0).Inventory().Slots()[0];

    game.Play("0+1");
    EXPECT_FALSE(slot.CanUse());
    game.Play("7+6");
    EXPECT_TRUE(slot.CanUse());
    // This list was made before the slot became usable, so it lacks the ability although CanUse is
    // already true.
    EXPECT_THAT(game.Actions(), Not(HasSubstr("@")));
}

TEST(Inventory, APuzzlesPlayersShareOneThatCountsEachTurnOnce) {
    RulesGame game("0 . . . . . . 1", With({Frost}, Puzzle({{3}, {4}})));
    int changes = 0;
    game.Player(0).Inventory().Invalidated.AddListener([&] { ++changes; });

    game.Play("0@2");
    EXPECT_EQ(changes, 2);

    // The position is worked out on a copy: its count falls to 0, while the live one stays at 1
    // and its listener hears nothing.
    const Ref<IGame> next = PositionAfter(*game.Game, game.Find("0@5"));
    EXPECT_EQ(next->Field().PlayerChain().GetPlayer(0).Inventory().Slots()[0].Count(), 0);
    EXPECT_EQ(game.Player(1).Inventory().Slots()[0].Count(), 1);
    EXPECT_EQ(changes, 2);
}

TEST(Inventory, ADroppedBombJoinsTheFieldWhenItHasAppeared) {
    LiveGame game("0 . . 1", With({Bombs}));
    const RoutineHandle action = game.World.Start(game.Game->PerformAction(game.Find("0@2")));
    // The bomb is still appearing, so the field does not have it yet.
    game.World.Step();
    EXPECT_EQ(game.Board(), "0 . . 1");

    game.World.StepUntil([&] { return action.IsDone(); });
    EXPECT_EQ(game.Board(), "0 . b5 1");
}

} // namespace
} // namespace ovelin::rules
