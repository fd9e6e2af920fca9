/*
 * Checks that a faulty level is refused while loading, with an error that begins with its path and
 * says what is wrong. Each case changes one part of the otherwise usable RowLevel.
 */
#include <gmock/gmock.h>

#include "match/setup/row_level.h"

namespace ovelin::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

TEST(LevelCheck, NamesTheFileAndWhatIsWrong) {
    // Numeric cases sit just outside the limits: a fuse of 0 or 6, a lifetime of 0 or 10, 100
    // actions. Abilities in an inventory obey the same limits as residents on the board. A hole
    // counts as no socket, so it cannot be a target. The Russian text says "without target
    // sockets". In the last case a block on socket 1 and the foe on socket 2 leave the player no
    // move.
    const struct {
        RowLevel Level;
        const char* Reason;
    } cases[] = {
        {{.Editors = {{3, R"("SocketView": {"SocketId": 2})"}}}, "two sockets have the id 2"},
        {{.Editors = {{3, R"("SocketView": {"NearbySockets": [9]})"}}}, "neighbour 9"},
        {{.Me = R"("SocketsToOccupy": [7],)"}, "must occupy the unknown socket 7"},
        {{.Me = R"("SocketsToOccupy": [3],)", .Editors = {{3, R"("SocketHole": {})"}}},
         "must occupy the unknown socket 3"},
        {{.Editors = {{3, R"("SocketWithBomb": {}, "SocketWithJelly": {})"}}},
         "socket 3 has two residents"},
        {{.Editors = {{3, R"("SocketWithBomb": {"MovesBeforeExplosion": 0})"}}}, "fuse of 0"},
        {{.Editors = {{3, R"("SocketWithBomb": {"MovesBeforeExplosion": 6})"}}}, "fuse of 6"},
        {{.Editors = {{3, R"("SocketWithFreezing": {"Lifetime": 10})"}}}, "lifetime of 10"},
        {{.Foe = R"("InventorySlots": [{"AbilityType": "Bomb", "Lifetime": 6}],)"}, "fuse of 6"},
        {{.Me = R"("InventorySlots": [{"AbilityType": "SocketFreezing", "Lifetime": 0}],)"},
         "lifetime of 0"},
        {{.Variant = R"("NeedLimitActions": true, "ActionsLimit": 2,)"}, "a battle cannot"},
        {{.Variant = R"("NeedLimitRounds": true,)"}, "limit of 0 rounds"},
        {{.Variant = R"("NeedLimitRounds": true, "RoundsLimit": 2147483647,)"},
         "limit of 2147483647 rounds is outside 1 to 99"},
        {{.Variant = R"("GameMode": "Puzzle", "NeedLimitActions": true, "ActionsLimit": 100,)"},
         "limit of 100 actions"},
        {{.Variant = R"("GameMode": "Puzzle",)"}, "a puzzle must limit actions"},
        {{.Variant = R"("GameMode": "Train", "NeedLimitRounds": true, "RoundsLimit": 3,)"},
         "a training level cannot"},
        {{.Variant = R"("GameMode": "Puzzle", "NeedLimitActions": true, "ActionsLimit": 2,)"},
         "без целевых сокетов"},
        {{.Me = R"("IsSleeping": true,)"}, "no first move"},
        {{.Editors = {{1, R"("SocketWithBlock": {})"}, {2, RowLevel::FoesCell}}}, "no first move"},
    };
    // One game loads every case, so a refused level must not spoil the next load.
    TestGame game;
    for (const auto& c : cases) {
        EXPECT_THAT(ErrorOf([&] { c.Level.LoadIn(game); }),
                    AllOf(StartsWith(RowLevel::Path), HasSubstr(c.Reason)));
    }
}

TEST(LevelCheck, RefusesASceneThatIsNoLevel) {
    TestWorld world;
    // Compares the whole message, since a scene without a MatchRoot must be reported as such
    // before anything else is checked.
    EXPECT_EQ(ErrorOf([&] { match::CheckLevel(world->GetScenes(), "Title.scene"); }),
              "Title.scene: a level has one MatchRoot, but there are 0");
}

} // namespace
} // namespace ovelin::test
