/*
 * Checks the board's sockets and the field that holds the residents, mostly where order, identity
 * or refusal matters. Boards come from a shape or a row of text. Some tests play actions, while
 * others call Add and Remove directly to reach states that a short game would not. Order is
 * compared strictly, because residents keep slots that are used again, and a clone lists cells by
 * slot.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "rules/residents/basic_cell.h"
#include "rules/residents/socket_blocks.h"
#include "rules/residents/time_bomb.h"
#include "support/rules/rules_game.h"
#include "support/test_world.h"

namespace ovelin::rules {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<int> ListOf(std::span<const int> ids) {
    return {ids.begin(), ids.end()};
}

// Keeps the order of the given list, which is what the tests compare.
template <class Residents>
std::vector<int> SocketsOf(const Residents& residents) {
    std::vector<int> ids;
    for (const ISocketResident* resident : residents) ids.push_back(resident->SocketId());
    return ids;
}

TEST(Sockets, KeepTheLevelsOrderAndDirectionAndLeaveOutHoles) {
    // Named as a neighbour by 90 and 3, but not a socket itself, so it must appear in no list.
    const int hole = 2;
    const Sockets sockets(BoardShape{
        {90, {7, hole, 3, 7}}, {7, {5, 90, 3, 4}}, {3, {4, 1, hole}}, {4, {}}, {5, {}}, {1, {90}}});

    EXPECT_THAT(ListOf(sockets.SocketIds()), ElementsAre(90, 7, 3, 4, 5, 1));
    EXPECT_THAT(ListOf(sockets.GetNearSocketIds(90)), ElementsAre(7, 3));
    // Found through the near sockets in turn: 7 leads to 5 and 4, as 90 is the start and 3 is near
    // already, and then 3 adds 1.
    EXPECT_THAT(ListOf(sockets.GetDistantSocketIds(90)), ElementsAre(5, 4, 1));
    // Nearness goes one way: 1 names 90 as its neighbour, but 90 does not name 1.
    EXPECT_TRUE(sockets.IsNearSocket(1, 90));
    EXPECT_FALSE(sockets.IsNearSocket(90, 1));
    for (const int id : {hole, -1, 91})
        EXPECT_THROW(sockets.GetNearSocketIds(id), std::out_of_range);
}

TEST(Sockets, RefuseIdsThatTheyCannotHold) {
    EXPECT_EQ(ErrorOf([] { Sockets(BoardShape{{1}, {1}}); }), "Two sockets have the id 1");
    EXPECT_THROW(Sockets(BoardShape{{-1}}), DataError);
    // This id fits an int and is still refused, as a negative one is.
    EXPECT_THROW(Sockets(BoardShape{{2'000'000'000}}), DataError);
}

// Three sockets have the ids 40, 7 and 300, so an id used as a position would miss. The cell
// arriving on 7 converts its neighbour on 300.
TEST(GameField, PlaysOnIdsBeyondTheSocketCount) {
    RulesGame game({{40, {7}}, {7, {40, 300}}, {300, {7}}}, "0 . 1");
    game.Play("40+7");
    EXPECT_EQ(game.Board(), "0 0 0");
}

TEST(GameField, DescribesItselfBySocketId) {
    EXPECT_EQ(RulesGame(". .").Field->GetState(), "");
    // The level lists 5 before 3, but the description goes by ascending id. Empty sockets are left
    // out, as the case above shows.
    EXPECT_EQ(RulesGame({{5}, {3}}, "b2 0").Field->GetState(), "3, BasicCell, 0|5, TimeBomb, ");
    EXPECT_EQ(RulesGame("j0 # ## *1 T0").Field->GetState(),
              "0, JellyCell, |1, SocketBlock, |2, BombResistantSocketBlock, |3, GreenSocketBlock, "
              "|4, TeleportSocketEffect, ");
}

// Slots 0 and 2 fall free in that order. The newcomer 4 takes slot 2, then 5 takes slot 0, and 6
// finds none free and goes to the end.
TEST(GameField, ANewcomerTakesTheSlotOfTheLatestToLeave) {
    const RulesGame game("# # # # . . .");
    GameField& field = *game.Field;
    field.Remove(*field.TryGetResidentBySocket(0));
    field.Remove(*field.TryGetResidentBySocket(2));
    for (const int id : {4, 5, 6}) field.Add(MakeRef<SocketBlock>(id, nullptr));

    EXPECT_THAT(SocketsOf(field.GetAllResidents()), ElementsAre(5, 1, 4, 3, 6));
}

TEST(GameField, ACloneListsCellsInSlotOrderAndIsIndependent) {
    RulesGame game(". . 0 0 . . . 1 .");
    game.Play("2>0");
    const Ref<IGame> clone = game.Game->Clone();

    EXPECT_THAT(SocketsOf(game.Field->GetPlayerBasicCells(0)), ElementsAre(3, 0));
    // The jumper went to the end of its owner's live list but kept its slot, which comes before
    // that of 3. The clone goes by slots and so lists it first.
    EXPECT_THAT(SocketsOf(clone->Field().GetPlayerBasicCells(0)), ElementsAre(0, 3));
    EXPECT_EQ(clone->Field().PlayerChain().First().Id(), 1);

    game.Play("7+8");
    EXPECT_EQ(BoardText(clone->Field()), "0 . . 0 . . . 1 .");
    EXPECT_EQ(clone->Field().CurrentAction(), 2);
}

TEST(GameField, RemovingAResidentThatHasLeftDoesNothing) {
    const RulesGame game("b2 b2");
    GameField& field = *game.Field;
    // This reference keeps the bomb alive after it has left, so that it can be removed a second
    // time.
    const Ref bomb(*field.TryGetResidentBySocket(0));
    field.Remove(*bomb);
    field.Add(MakeRef<SocketBlock>(0, nullptr));
    // The bomb still names socket 0, where a block now stands. The block must stay, and the count
    // must not drop again.
    field.Remove(*bomb);

    EXPECT_EQ(game.Board(), "# b2");
    EXPECT_EQ(field.IndependentCellsCount(), 1);
}

// What is replaced must also leave its other records: the cell its owner's list, and the bomb the
// count of independent cells.
TEST(GameField, AddingToATakenSocketReplacesItsResident) {
    const RulesGame game("0 b2");
    for (const int id : {0, 1}) game.Field->Add(MakeRef<BasicCell>(1, id, nullptr, false));

    EXPECT_THAT(SocketsOf(game.Field->GetPlayerBasicCells(0)), IsEmpty());
    EXPECT_THAT(SocketsOf(game.Field->GetAllResidents()), ElementsAre(0, 1));
    EXPECT_EQ(game.Field->IndependentCellsCount(), 0);
}

TEST(GameField, RefusesWhatIsNotInTheGame) {
    const RulesGame game("# .");
    GameField& field = *game.Field;

    EXPECT_THROW(field.Add(MakeRef<SocketBlock>(2, nullptr)), std::out_of_range);
    EXPECT_THROW(field.Add(MakeRef<TimeBomb>(7, 1, nullptr, 2)), std::out_of_range);
    EXPECT_THROW(field.GetPlayerBasicCells(7), std::out_of_range);
    EXPECT_THROW(field.GetResidentBySocket<BasicCell>(0), InvalidCastError);
    // An empty socket gives null, while a resident of another kind throws, as above.
    EXPECT_EQ(field.GetResidentBySocket<BasicCell>(1), nullptr);
    // The refused additions must leave nothing behind.
    EXPECT_EQ(game.Board(), "# .");
}

} // namespace
} // namespace ovelin::rules
