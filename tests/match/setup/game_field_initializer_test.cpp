/*
 * Checks how a level's socket editors become a playing field, and how one field is copied into
 * another. RowLevel describes a short row of sockets with player 0 at the start and player 1 at
 * the end, CreateViewlessGame builds it, and BoardText prints a cell for each socket so that a
 * whole board compares as one string.
 */
#include <gmock/gmock.h>

#include "board/sockets/socket_layouts.h"
#include "match/setup/game_field_initializer.h"
#include "match/setup/row_level.h"
#include "match/setup/viewless_game.h"
#include "rules/residents/teleport_socket_effect.h"
#include "support/boards/board_text.h"

namespace ovelin::test {
namespace {

using match::CreateViewlessGame;
using rules::GameSetup;

constexpr const char* RedTeleport = R"("SocketWithTeleport": {"Group": "Red"})";

TEST(GameFieldInitializer, PlacesWhatTheEditorsSay) {
    // The number before each editor is its socket id, which is also its place in the printed row.
    // Player names are case-sensitive, so "me" places nobody on socket 4. A hole removes its
    // socket along with the bomb on it, which leaves six cells instead of seven.
    const struct {
        RowLevel Level;
        const char* Board;
    } cases[] = {
        {{.Editors = {{2, R"("SocketWithBomb": {"MovesBeforeExplosion": 5})"},
                      {3, R"("SocketWithFreezing": {"Lifetime": 9})"},
                      {4, R"("SocketWithBlock": {})"},
                      {5, R"("SocketWithBombResistantBlock": {})"}}},
         "0 . b5 *9 # ## 1"},
        {{.Editors = {{2, R"("SocketWithJelly": {"RandomSeed": 7})"}, {4, RedTeleport}}},
         "0 . j7 . T1 . 1"},
        {{.Foe = R"("IsSleeping": true,)"}, "0 . . . . . z1"},
        {{.Editors = {{2, R"("SocketWithOvelin": {"PlayerName": "Me", "IsSleeping": true})"},
                      {3, R"("SocketWithOvelin": {"PlayerName": "Foe"},
                             "SocketWithSleepOvelin": {"PlayerName": "Foe"})"},
                      {4, R"("SocketWithOvelin": {"PlayerName": "me"})"}}},
         "0 . z0 z1 . . 1"},
        {{.Editors = {{5, R"("SocketHole": {}, "SocketWithBomb": {})"}}}, "0 . . . . 1"},
    };
    TestGame game;
    for (const auto& [level, board] : cases)
        EXPECT_EQ(BoardText(*CreateViewlessGame(level.LoadIn(game)).Field), board);
}

TEST(GameFieldInitializer, LinksTheTeleportsOfAGroup) {
    TestGame game;
    const RowLevel level{.Editors = {{2, RedTeleport},
                                     {3, R"("SocketWithTeleport": {"Group": "Blue"})"},
                                     {4, RedTeleport},
                                     {5, RedTeleport}}};
    const GameSetup setup = CreateViewlessGame(level.LoadIn(game));
    const auto links = [&](int id) {
        const auto ids =
            setup.Field->RequireResident<rules::TeleportSocketEffect>(id).LinkedTeleportSocketIds();
        return std::vector(ids.begin(), ids.end());
    };
    // Socket 4 is linked to the other Red ones but not to itself, and a group of one has no links.
    EXPECT_THAT(links(4), testing::ElementsAre(2, 5));
    EXPECT_THAT(links(3), testing::IsEmpty());
}

TEST(GameFieldInitializer, CopiesAFieldWhoseCurrentPlayerNoSwitchWouldReach) {
    TestGame game;
    const match::MatchRoot& level = RowLevel{.Foe = R"("IsSleeping": true,)"}.LoadIn(game);
    const GameSetup source = CreateViewlessGame(level);
    // Makes the sleeping player current directly, which the copy has to carry over as it stands.
    source.Field->PlayerChain().SetCurrent(1);
    source.Field->SetCurrentRoundAndAction(3, 5);

    // Starts from the same variant and layouts, but the residents, players and counters checked
    // below must come from CreateFromField.
    const GameSetup copy(level.SelectedVariant, board::ReadSocketLayouts(game->GetScenes()));
    match::GameFieldInitializer(game->GetScenes(), foundation::DefaultExecutor::Instance,
                                *copy.Field, copy.Players)
        .CreateFromField(*source.Field);

    EXPECT_EQ(BoardText(*copy.Field), "0 . . . . . z1");
    EXPECT_EQ(copy.Field->CurrentPlayer().Id(), 1);
    EXPECT_EQ(copy.Field->CurrentRound(), 3);
    EXPECT_EQ(copy.Field->CurrentAction(), 5);
}

} // namespace
} // namespace ovelin::test
