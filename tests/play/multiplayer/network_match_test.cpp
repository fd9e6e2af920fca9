/*
 * Plays network matches between several instances of the game in one process and checks that their
 * boards, screens and logs agree. Each test makes its own Friends, gathers some of them in a
 * lobby, starts a level by vote and then steps time until a wanted state is reached. Freezing an
 * instance makes it stand still, as a crashed or slow peer would, and the waits then go on without
 * it. Boards are compared as text. Warnings and errors are taken from an instance's log, so that a
 * test can tell a refused message from one that never came.
 */
#include <gmock/gmock.h>

#include "campaign/progress/campaign_interface.h"
#include "engine/scene/world.h"
#include "foundation/serialization/typed_json.h"
#include "multiplayer/connection/peer.h"
#include "multiplayer/lobby/lobby_state_data.h"
#include "multiplayer/lobby/self_player.h"
#include "multiplayer/messages/wire_types.h"
#include "play/multiplayer/friends.h"
#include "rules/field/game_field.h"
#include "rules/residents/basic_cell.h"
#include "support/network/mutation.h"

namespace ovelin::test {

namespace {

using namespace multiplayer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Each running game is compared with the first one, so a single running game passes by being
// compared with itself.
void ExpectEqualBoards(Friends& friends) {
    for (Friend* game : friends.Running())
        EXPECT_EQ(game->Board(), friends.Running().front()->Board());
}

// A finished match that is still on the screen also counts as being in a match, so the second
// condition is what tells the new one from the old.
void AwaitNewMatch(Friends& friends) {
    friends.AwaitAll([](Friend& game) { return game.IsInMatch() && !game.Game().IsOver(); });
}

TEST(NetworkMatch, IsPlayedToItsEndThenAgainAndThenLeftForTheLobby) {
    Friends friends(2);
    friends.Gather(2);
    friends.StartMatch("Duel");
    // Kept to show further down that a rematch begins from the very same board.
    const std::string start = friends[0].Board();
    // Fails if either button is found: moves in a network match can be neither taken back nor
    // suggested.
    EXPECT_FALSE(friends[0].Find("Undo") || friends[0].Find("Hint"));

    // The peer whose id sorts first begins.
    EXPECT_EQ(friends.AwaitTurn(), &friends[friends[0].Id() < friends[1].Id() ? 0 : 1]);
    friends.PlayToTheEnd();
    ExpectEqualBoards(friends);
    EXPECT_FALSE(friends[0].Game().Field().HasFreeSocket());

    // A second tap takes the vote back. After 0, 0, 1 only the vote of friend 1 stands, so the
    // match has to remain over until friend 0 taps once more.
    for (const std::size_t i : {0U, 0U, 1U}) friends.Tap(friends[i], "PlayAgain");
    friends.StepSeconds(2);
    ASSERT_TRUE(friends[1].Game().IsOver());
    // Compares the two screens instead of naming a winner: if friend 0 has won, friend 1 must have
    // lost, and the other way round.
    EXPECT_EQ(friends[0].Shows("Victory!"), friends[1].Shows("Not this time…"));
    friends.Tap(friends[0], "PlayAgain");
    AwaitNewMatch(friends);
    EXPECT_EQ(friends[1].Board(), start);

    friends.PlayToTheEnd();
    friends.TapOnAll("SelectLevel");
    friends.AwaitAll(&Friend::IsInLobby);
    EXPECT_THAT(friends[1].Seats(), ElementsAre("Ann", "", ""));
    EXPECT_TRUE(friends[0].Shows(friends[0].Pin()));
    // A network match must not pass for a level of the player's own campaign.
    EXPECT_FALSE(friends[0].Get<campaign::ICampaign>()->LastPlayedLevelInSession);

    // The votes of the first match are gone.
    friends.Tap(friends[0], "Duel");
    // Had the old vote of friend 1 for this level survived, the single tap above would complete
    // the pair and the lobby would be gone by now.
    friends.StepSeconds(2);
    EXPECT_TRUE(friends[0].IsInLobby());
    friends.Tap(friends[1], "Duel");
    AwaitNewMatch(friends);
}

// Lost moves and votes have to be made good by the connection, or the boards would drift apart or
// the match would stand still.
TEST(NetworkMatch, EndsWithEqualBoardsWhenAFifthOfTheDatagramsIsLost) {
    for (const auto& [count, level] : {std::pair(2U, "Duel"), std::pair(4U, "Quartet")}) {
        Friends friends(static_cast<int>(count), 0.2f);
        friends.Gather(count);
        friends.StartMatch(level);
        friends.PlayToTheEnd();
        ExpectEqualBoards(friends);
        // Without this the test would also pass on a network that happened to lose nothing.
        EXPECT_TRUE(friends.Network().Relay().HasDroppedItsShare());
        friends.TapOnAll("PlayAgain");
        AwaitNewMatch(friends);
    }
}

// One peer is already in the match, and later already past its end, while the other is not there
// yet. What it sends in the meantime must wait for the slower one.
TEST(NetworkMatch, KeepsTheMoveAndTheVoteOfAQuickerPeer) {
    Friends friends(2);
    friends.Gather(2);
    // The smaller id begins, so the quick peer is chosen as the one that has the first move.
    // Otherwise it could not move while the other stands still.
    const bool hostBegins = friends[0].Id() < friends[1].Id();
    Friend& quick = friends[hostBegins ? 0 : 1];
    Friend& slow = friends[hostBegins ? 1 : 0];
    friends.Tap(friends[1], "Duel");
    // Gives the first vote time to arrive, so that the tap of the host completes the poll.
    friends.StepSeconds(1);
    friends.Tap(friends[0], "Duel");

    // Frozen before it can enter the match, the slow peer receives the move only after it has
    // thawed.
    slow.IsFrozen = true;
    friends.AwaitAll(&Friend::IsInMatch, 5);
    quick.Make(quick.FavouriteMove());
    friends.StepSeconds(1);
    slow.IsFrozen = false;
    friends.AwaitAll(&Friend::IsInMatch);
    // It is the slow peer's turn only if the move made before its match existed has been played
    // there too.
    EXPECT_EQ(friends.AwaitTurn(), &slow);

    // Now the same with a vote: the quick peer asks for a rematch a second before the match of the
    // slow one has ended.
    quick.Game().Stop();
    friends.Tap(quick, "PlayAgain");
    friends.StepSeconds(1);
    slow.Game().Stop();
    friends.Tap(slow, "PlayAgain");
    AwaitNewMatch(friends);
}

TEST(NetworkMatch, PlaysOnlyPossibleMovesOfThePlayerWhoseTurnItIs) {
    Friends friends(2);
    friends.Gather(2);
    friends.StartMatch("Duel");
    Friend& mover = *friends.AwaitTurn();
    Friend& other = friends[&mover == &friends[0] ? 1 : 0];
    const std::string start = mover.Board();

    // The move itself is possible, since it belongs to the one whose turn it is. Only the sender
    // is wrong.
    other.Send(NetworkMessageType::GameAction, ToPayload(mover.FavouriteMove()));
    // Here the sender has the turn, so each of these has to be refused for what it asks.
    for (const rules::GameAction& cheat : std::vector<rules::GameAction>{
             rules::ReproductAction(0, 10), rules::MoveAction(3, 1), rules::MoveAction(-5, 9999),
             rules::SpawnBombAction(5, true, 1)}) {
        mover.Send(NetworkMessageType::GameAction, ToPayload(cheat));
    }
    friends.StepSeconds(2);
    EXPECT_EQ(mover.Board(), start);
    EXPECT_EQ(other.Board(), start);
    // Warnings appear at the receiver. The mover got one message, out of turn, and the other got
    // the four impossible ones.
    EXPECT_THAT(mover.TakeWarnings(), ElementsAre(HasSubstr("not their turn")));
    EXPECT_EQ(other.TakeWarnings().size(), 4U);

    // A passage through the teleports needs a cell beside one.
    for (const auto& move : {rules::ReproductAction(0, 4), rules::ReproductAction(3, 7)})
        friends.AwaitTurn()->Make(move);
    // Two moves, one by each player, have brought the turn back to the one who began.
    ASSERT_EQ(friends.AwaitTurn(), &mover);
    const auto moves = mover.Game().Field().CurrentPlayer().PossibleActions();
    const auto passage =
        std::ranges::find_if(moves, &rules::GameAction::Is<rules::MoveThroughTeleportAction>);
    // The passage is looked for among the possible moves, so a board on which there is none fails
    // here and is not dereferenced below.
    ASSERT_NE(passage, moves.end());
    mover.Make(rules::GameAction(*passage));
    EXPECT_EQ(friends.AwaitTurn(), &other);
}

TEST(NetworkMatch, PlaysAnAnswerThatArrivesWhileTheMoveBeforeItIsStillShown) {
    Friends friends(2);
    friends.Gather(2);
    friends.StartMatch("Duel");
    Friend& first = *friends.AwaitTurn();
    Friend& second = friends[&first == &friends[0] ? 1 : 0];

    // The first stands still in the middle of its move while the second answers it.
    first.Make(first.FavouriteMove());
    first.IsFrozen = true;
    ASSERT_EQ(friends.AwaitTurn(), &second);
    second.Make(second.FavouriteMove());
    // These two make sure that the situation was really reached: on its own board the first still
    // has the turn, yet it cannot move, as its move is under way.
    ASSERT_TRUE(first.Game().Field().CurrentPlayer().IsLocal());
    ASSERT_FALSE(first.IsToMove()) << "its move has already ended";
    first.IsFrozen = false;

    friends.StepSeconds(5);
    ExpectEqualBoards(friends);
    EXPECT_TRUE(first.IsToMove());
    // Had the answer been judged on arrival, it would have been out of turn on this board and left
    // a warning.
    EXPECT_THAT(first.TakeWarnings(), IsEmpty());
}

// Three play and one of them falls silent. A fourth, who knows the pin, knocks while the match is
// on.
TEST(NetworkMatch, GoesOnWithoutALostThirdPlayerAndAdmitsNobody) {
    Friends friends(4);
    friends.Gather(3);
    Friend& stranger = friends[3];
    stranger.IsFrozen = true;
    friends.StartMatch("Trio");
    friends[2].IsFrozen = true;
    stranger.IsFrozen = false;
    friends.StepSeconds(11);
    friends.GoOnline(stranger, "Private");
    friends.EnterPin(stranger, friends[0].Pin());
    // The stranger gets as far as being offered another attempt, but not into the match.
    friends.StepUntil([&] { return stranger.CanTap("ForceConnect"); });
    stranger.IsFrozen = true;

    friends.PlayToTheEnd();
    ExpectEqualBoards(friends);
    friends.Tap(friends[0], "SelectLevel");
    // One player's choice of the lobby is enough to withdraw the rematch from that player's
    // screen.
    EXPECT_FALSE(friends[0].CanTap("PlayAgain"));
    friends.Tap(friends[1], "SelectLevel");
    friends.AwaitAll(&Friend::IsInLobby);
}

TEST(NetworkMatch, EndsWhenOnlyThoseWhoHaveLeftCouldMove) {
    Friends friends(4);
    friends.Gather(4);
    friends.StartMatch("Quartet");
    // Plays on until the turn belongs to one of the two who are about to leave.
    for (Friend* mover; (mover = friends.AwaitTurn()) != &friends[2];)
        mover->Make(mover->FavouriteMove());

    // As if the two who stay had lost all their cells.
    for (const std::size_t board : {0U, 1U}) {
        // The cells of both are removed from both boards, since a change made on one board only
        // would leave the two unequal.
        for (const std::size_t loser : {0U, 1U}) {
            const int playerId = PeerExtensions::HashOfPeerId(friends[loser].Id());
            rules::GameField& field = friends[board].Game().Field();
            for (const auto* cell : field.GetPlayerBasicCells(playerId)) field.Remove(*cell);
        }
    }
    for (const std::size_t i : {2U, 3U}) {
        friends[i].Get<Peer>()->Disconnect();
        friends[i].IsFrozen = true;
    }
    // The turn belongs to someone who is gone and nobody else has a cell to move, so the match has
    // to end by itself instead of waiting.
    friends.AwaitAll([](Friend& game) { return game.CanTap("SelectLevel"); }, 5);
    ExpectEqualBoards(friends);
}

// The text depends on who is gone: friend 0 owns the game, friend 1 is merely the last other
// player. It must be the same whether the owner crashes or leaves through the menu.
TEST(NetworkMatch, OffersToQuitWhenTheOtherSideIsGone) {
    const struct {
        std::size_t Leaver;
        bool Crashes;
        const char* Text;
    } cases[] = {{0, true, "Owner of game has gone"},
                 {1, true, "All players disconnected"},
                 {0, false, "Owner of game has gone"}};
    for (const auto& [leaver, crashes, text] : cases) {
        Friends friends(2);
        friends.Gather(2);
        friends.StartMatch("Duel");
        friends[leaver].IsFrozen = crashes;
        if (!crashes) {
            friends.Tap(friends[leaver], "Pause");
            friends.StepSeconds(1);
            EXPECT_FALSE(friends[leaver].CanTap("Repeat"));
            friends.Tap(friends[leaver], "ToLab");
        }

        Friend& left = friends[1 - leaver];
        // A crash says no goodbye and shows only through silence, so it is given 15 where a proper
        // leave is given 1.
        friends.AwaitText(left, text, crashes ? 15 : 1);
        friends.Tap(left, "OneButtonPopupView/Buttons/Button");
        friends.AwaitAll([](Friend& game) { return game.CanTap("Multiplayer"); });
        EXPECT_FALSE(left.Get<Peer>()->IsActive());
    }
}

TEST(NetworkMatch, FallsBackToTheMainMenuWhenAPeerLeavesAsItLoads) {
    Friends friends(2);
    friends.Gather(2);
    friends.Tap(friends[1], "Duel");
    friends.StepSeconds(1);
    friends.Tap(friends[0], "Duel");
    // Follows the last vote at once, so the peer is gone while the match is still being loaded.
    friends[1].Get<Peer>()->Disconnect();
    friends[1].IsFrozen = true;

    friends.AwaitText(friends[0], "OK");
    // The logged error complains about the number of players, which no longer fits the level.
    EXPECT_THAT(friends[0].TakeErrors(), ElementsAre(HasSubstr("Количество игроков")));
    EXPECT_FALSE(friends[0].Get<Peer>()->IsActive());
}

// Sends damaged copies of real messages, first in the lobby and then in a match. They may be
// refused with an error, but they must neither end the match nor change who is connected.
TEST(NetworkMatch, SurvivesMutatedMessagesInTheLobbyAndInPlay) {
    constexpr int messagesPerStage = 50'000;
    constexpr int messagesPerFrame = 50;
    Friends friends(2);
    friends.Gather(2);

    const auto envelope = [](NetworkMessageType type, const foundation::TypedObject& data) {
        return foundation::SerializeToJson(NetworkMessage{data, type});
    };
    // Bears the id of friend 1 under another name, so messages made from it concern a peer who is
    // really there.
    const auto profile =
        std::make_shared<SelfPlayer>(SelfPlayer{{1, "Zed", {"Trio"}, friends[1].Id()}});
    using enum NetworkMessageType;
    const std::vector<std::string> samples{
        envelope(ClientConnected, profile),
        envelope(LobbyStateChanged, std::make_shared<LobbyStateData>(LobbyStateData{
                                        {{2, true}}, {*profile, {0, "Yan", {}, "yan"}}})),
        envelope(GameAction, ToPayload(rules::ReproductAction(0, 1))),
        envelope(GameAction, ToPayload(rules::MoveAction(3, 6))),
        envelope(GameAction, ToPayload(rules::MoveThroughTeleportAction(4, 8, 9, 12, true))),
        envelope(GameAction, ToPayload(rules::UseAbilityFromInventoryAction(
                                 0, 5, rules::SpawnBombAction(5, true, 2)))),
        envelope(ProposeRematchAfterGameOver, {}),
    };
    // A fixed seed gives the same mutations on each run.
    Random random(1);
    const auto flood = [&] {
        std::size_t refused = 0;
        for (int sent = 0; sent < messagesPerStage; ++sent) {
            friends[static_cast<std::size_t>(sent % 2)].Get<Peer>()->Sender().SendReliableToOthers(
                Mutation(samples, random));
            // With 50 messages to a frame, a stage of 50,000 is spread over 1,000 frames.
            if (sent % messagesPerFrame == 0) friends.Step();
        }
        friends.StepSeconds(5);
        for (Friend* game : friends.Running()) refused += game->TakeErrors().size();
        // More than 25,000 have to be refused in each stage. Fewer would mean that the flood
        // hardly reached the games and proved nothing.
        EXPECT_GT(refused, messagesPerStage / 2U) << "they did not arrive";
    };

    flood();
    // Replaces whatever lobby state the flood has left, so that the vote for the level can go
    // ahead.
    friends[0].Send(LobbyStateChanged, std::make_shared<LobbyStateData>());
    friends.StartMatch("Duel");
    flood();
    // Well formed, but it names a path where a level is expected. It must be refused and not
    // loaded.
    friends[0].Send(VoteCompleted,
                    std::make_shared<VoteOutcome>(VoteOutcome{"../../Scenes/Title"}));
    friends.StepSeconds(2);
    EXPECT_THAT(friends[1].TakeErrors(), ElementsAre(HasSubstr("unknown level")));
    for (Friend* game : friends.Running()) {
        EXPECT_TRUE(game->IsInMatch());
        EXPECT_EQ(game->Get<Peer>()->OtherPeerIds().size(), 1U);
    }
}

} // namespace

} // namespace ovelin::test
