#include <limits>

#include <gmock/gmock.h>

#include "rules/residents/jelly_cell.h"
#include "rules/residents/subtractive_random.h"
#include "support/rules/live_game.h"

namespace ovelin::rules {
namespace {

using namespace test;
using testing::ElementsAre;

/// A lesson in which the only player can end its turn at will, by jumping between sockets 0 and 2.
LevelVariant Solitaire() {
    LevelVariant level = Lesson();
    level.PlayerDatas[1].IsSleeping = true;
    return level;
}

constexpr std::string_view Yard = "0 ## . ## ## ";

std::string WithYard(std::string_view row) {
    return std::string(Yard) + std::string(row);
}

/// Ends a turn, and gives the row behind the yard.
std::string Pass(RulesGame& game) {
    game.Play(game.Field->CanMoveIntoSocket(2) ? "0>2" : "2>0");
    return game.Board().substr(Yard.size());
}

TEST(IndependentCells, ChangeTheBoardTurnByTurnAlikeWithAndWithoutViews) {
    const struct {
        const char* Start;
        std::vector<std::string> Turns;
    } cases[] = {
        {"z0 b2 z1", {"z0 b1 z1", ". . ."}},
        {"j0 b1 #", {". . ."}},
        {"## b1 *3", {"## . *2"}},
        {"T0 b1 . #", {"T0 . . #"}},
        {"# b5 b1 b5 # #", {". . . . . #"}},
        {"b1 j0 b1 *3", {". . . *2"}},
        {"*2 *1", {"*1 .", ". ."}},
        // Jelly chooses, divides and recovers. Its offspring begins a turn later.
        {". j0 . .", {". j1 . .", ". j2 j1 .", ". j2 j2 .", ". j3 j3 j2"}},
        {". j1 .", {". j2 .", "j2 j3 ."}},
        {"# j7 #", {"# j7 #"}},
        {"j0 . j5", {"j1 . j5", "j2 j1 j5"}},
        // Bombs come first, so jelly may choose what they have cleared.
        {"j0 # b1", {"j1 . .", "j2 j1 ."}},
        // A socket that thaws is taken for the rest of that turn, whichever acts first.
        {"*1 j0", {". j0", ". j1"}},
        {"j0 *1", {"j0 .", "j1 ."}},
    };
    for (const auto& [start, turns] : cases) {
        RulesGame instant(WithYard(start), Solitaire());
        for (const std::string& expected : turns) EXPECT_EQ(Pass(instant), expected) << start;

        for (const int duration : {0, 1, 4}) {
            LiveGame live(WithYard(start), Solitaire());
            live.Views->NextDuration = [=] { return duration; };
            for (const std::string& expected : turns) EXPECT_EQ(Pass(live), expected) << start;
        }
    }
}

TEST(Bomb, SetsOffItsNeighboursDepthFirstAndEachOnce) {
    // The bomb on 2 touches those on 3 and 5, which both touch the one on 4.
    LiveGame game({{0, {1}}, {1, {0}}, {2, {3, 5}}, {3, {2, 4}}, {4, {3, 5}}, {5, {2, 4}}},
                  "0 . b1 b3 b3 b3");
    game.Play("0+1");

    EXPECT_THAT(
        game.Views->TakeJournal(),
        ElementsAre("cell0 MakeReproductionMove 1", "bomb2 Tick 0", "bomb2 Explode bomb3 bomb5",
                    "bomb3 Tick 2", "bomb4 Tick 2", "bomb5 Tick 2", "bomb3 Explode bomb4",
                    "bomb4 Explode bomb5", "bomb5 Explode"));
    EXPECT_EQ(game.Board(), "0 0 . . . .");
}

TEST(Bomb, TwoThatGoOffTogetherBlastTheirCommonNeighbourOnce) {
    LiveGame game(WithYard("b1 j0 b1 *3"), Solitaire());
    Pass(game);

    EXPECT_THAT(game.Views->TakeJournal(), testing::Contains("jelly6 ExplodeByBomb").Times(1));
    EXPECT_EQ(game.Field->IndependentCellsCount(), 1);
}

TEST(Jelly, GivesUpADivisionWhenItsSocketIsTaken) {
    LevelVariant level = Solitaire();
    level.PlayerDatas[0].InventorySlots = {
        {.AbilityType = AbilityType::SocketFreezing, .SwitchPlayerAfterUse = true, .Lifetime = 1}};
    LiveGame live(WithYard(". j0"), level);
    RulesGame instant(WithYard(". j0"), level);

    for (RulesGame* game : {&instant, static_cast<RulesGame*>(&live)}) {
        // The frost on the chosen socket thaws in that very turn.
        game->Play("0>2 0@5");
        EXPECT_EQ(game->Board(), ". ## 0 ## ## . j1");
        EXPECT_FALSE(game->Field->RequireResident<JellyCell>(6).IsRecovering());
    }
    EXPECT_THAT(live.Views->TakeJournal(),
                ElementsAre("cell0 MakeLongMove 2 armour1 armour3", "jelly6 DevideTo 5",
                            "frost5 Break", "jelly6 DestroyMarker", "jelly6 Recover"));
}

TEST(Jelly, HandsItsMarkerToItsOffspring) {
    LiveGame game(WithYard("j0 ."), Solitaire());
    Pass(game);
    Pass(game);

    EXPECT_THAT(game.Views->TakeJournal(), testing::Contains("jelly6 Increase"));
    EXPECT_EQ(game.Field->TryGetResidentBySocket(6)->View()->Name, "jelly6");
}

TEST(SubtractiveRandom, GivesTheNumbersThatLevelsRelyOn) {
    EXPECT_EQ(SubtractiveRandom(0).NextSample(), 1559595546);
    EXPECT_EQ(SubtractiveRandom(42).NextSample(), 1434747710);
    EXPECT_EQ(SubtractiveRandom(-42).NextSample(), 1434747710);
    EXPECT_EQ(SubtractiveRandom(0).Next(3), 2);

    using Limits = std::numeric_limits<int>;
    EXPECT_EQ(SubtractiveRandom(Limits::min()).Next(8), SubtractiveRandom(Limits::max()).Next(8));
}

} // namespace
} // namespace ovelin::rules
