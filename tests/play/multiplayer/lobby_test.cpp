/*
 * Checks the lobby as several games see it at once: who sits where, which votes count, who is
 * refused, and what the guests see when the host falls silent. The tests bring games together, act
 * by taps or by raw messages through Friend::Send, let simulated time pass and then compare seats
 * and votes. Game 0 is the host whose PIN the others enter, and its view is the one the guests
 * should share. Freezing a game is used both to simulate a lost host and to make requests pile up.
 */
#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "multiplayer/connection/master_server.h"
#include "multiplayer/connection/peer.h"
#include "multiplayer/lobby/lobby_state.h"
#include "multiplayer/lobby/self_player.h"
#include "multiplayer/lobby_screen/lobby_screen_view.h"
#include "play/multiplayer/friends.h"

namespace ovelin::test {

namespace {

using namespace multiplayer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

std::vector<ConnectedPlayer> EveryoneAsSeenBy(Friend& game) {
    // The lobby state lists only the other players, so the game's own player is added to a copy.
    // The lists of two games then hold the same people, though in a different order.
    std::vector<ConnectedPlayer> players = game.Get<LobbyState>()->Data().Players;
    players.push_back(*game.Get<SelfPlayer>());
    return players;
}

std::size_t VotesOn(Friend& game, const std::string& level) {
    // Counts the vote objects drawn under the level's button, so the lobby screen must be showing.
    return game.Find(level + "/Votes")->Children().size();
}

TEST(Lobby, IsOnePictureForFourPeersAndHasNoSeatForAFifth) {
    Friends friends(5);
    friends.Gather(4);
    friends.Tap(friends[1], "ChangeCell");
    friends.Tap(friends[2], "Quartet");
    friends.Tap(friends[3], "ChangeCell");
    friends.Tap(friends[0], "Quartet");
    friends.GoOnline(friends[4], "Private");
    friends.EnterPin(friends[4], friends[0].Pin());
    // The button comes back when the attempt has failed, which here means that Eve was refused.
    friends.StepUntil([&] { return friends[4].CanTap("ForceConnect"); });

    for (const std::size_t i : {1U, 2U, 3U}) {
        EXPECT_THAT(EveryoneAsSeenBy(friends[i]),
                    UnorderedElementsAreArray(EveryoneAsSeenBy(friends[0])));
        // The two votes are those of Ann and Cat, who tapped "Quartet"; Bob and Dan changed their
        // cells instead.
        EXPECT_EQ(VotesOn(friends[i], "Quartet"), 2U);
    }
    EXPECT_THAT(friends[0].Seats(), ElementsAre("Bob", "Cat", "Dan"));
    // Cat's list begins with Bob although Ann is the host, so the first entry must not be taken
    // for the host.
    EXPECT_EQ(friends[2].Get<LobbyState>()->Data().Players.front().Name, "Bob");
    EXPECT_EQ((*friends[2].Get<LobbyState>())[friends[1].Id()]->Cell(), rules::CellType::Bad);

    // Cat's leaving frees the middle seat and removes her vote. Eve's second attempt then gets
    // that very seat while Dan keeps his, and only Ann's vote is left.
    friends.Tap(friends[2], "Back");
    friends.Tap(friends[4], "ForceConnect");
    friends.AwaitText(friends[3], "Eve");
    EXPECT_THAT(friends[0].Seats(), ElementsAre("Bob", "Eve", "Dan"));
    EXPECT_EQ(VotesOn(friends[3], "Quartet"), 1U);
}

TEST(Lobby, HasNoSeatForAFifthWhenAllComeAtOnce) {
    Friends friends(5);
    for (Friend* game : friends.Running()) friends.GoOnline(*game, "Private");
    // All knock in one frame, before the host has a lobby screen that counts seats.
    friends[0].IsFrozen = true;
    // The PIN of a frozen host can still be read, as that takes no frame of its own.
    for (Friend* game : friends.Running()) friends.EnterPin(*game, friends[0].Pin());
    friends.StepSeconds(3);
    friends[0].IsFrozen = false;
    friends.StepSeconds(2);
    // Four have knocked, and only three may be let in.
    EXPECT_EQ(friends[0].Get<Peer>()->OtherPeerIds().size(), 3U);
}

TEST(Lobby, RefusesAPeerWhoWouldBeTheSamePlayerAsAnother) {
    const std::array ids{"host", "costarring", "liquid"};
    // The test rests on these two ids having the same hash; if they did not, it would prove
    // nothing.
    ASSERT_EQ(PeerExtensions::HashOfPeerId(ids[1]), PeerExtensions::HashOfPeerId(ids[2]));
    Friends friends(3);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        friends[i]->MakeCurrent();
        friends[i].Start(friends[i].Get<MasterServer>()->LookUp());
        friends.Step();
        // The ids have to be set before Gather takes the games online.
        friends[i].Get<PeerConfig>()->PreferedId = ids[i];
    }
    friends.Gather(2);
    friends.GoOnline(friends[2], "Private");
    friends.EnterPin(friends[2], friends[0].Pin());
    // Waits for either outcome, so that a wrongly admitted peer shows up in the expectation below
    // and not as a timeout.
    friends.StepUntil([&] { return friends[2].CanTap("ForceConnect") || friends[2].IsInLobby(); });
    EXPECT_THAT(friends[0].Get<Peer>()->OtherPeerIds(), ElementsAre(ids[1]));
}

TEST(Lobby, LetsOnlyTheHostLockSeatsAndAsksBeforeAnOccupiedOne) {
    Friends friends(3);
    friends.Gather(2);
    EXPECT_FALSE(friends[1].CanTap("Seat2/Lock"));
    EXPECT_FALSE(friends[1].Shows("Your PIN"));

    // The empty seats 2 and 3 lock at once. Seat 1 holds Bob, so its lock asks first.
    for (const char* button : {"Seat2/Lock", "Seat3/Lock", "Seat1/Lock"})
        friends.Tap(friends[0], button);
    friends.AwaitText(friends[0], "Are you sure you want to kick Bob?");
    friends.Tap(friends[0], "Buttons/Left");
    friends.StepSeconds(1);
    // Bob still sees Ann, and her seat has no "#": the left button took the request back.
    EXPECT_THAT(friends[1].Seats(), ElementsAre("Ann", "#", "#"));

    friends.GoOnline(friends[2], "Private");
    friends.EnterPin(friends[2], friends[0].Pin());
    // Bob has the only seat that is not locked, so Cat is turned away.
    friends.StepUntil([&] { return friends[2].CanTap("ForceConnect"); });

    for (const char* button : {"Seat1/Lock", "Buttons/Right"}) friends.Tap(friends[0], button);
    friends.StepSeconds(1);
    EXPECT_THAT(friends[0].Seats(), ElementsAre("Bob#", "#", "#"));
    EXPECT_TRUE(friends[1].Shows("Ann"));
}

TEST(Lobby, TakesFromAClientOnlyItsOwnEntry) {
    Friends friends(3);
    friends.Gather(3);
    // Cat's picture locks a seat, renames Ann and Bob, adds votes and an unknown peer, and gives
    // Cat herself the name Kitty. Only the last of these may take effect.
    const LobbyStateData forged{{{1, true}},
                                {{0, "Not Ann", {"Trio"}, friends[0].Id()},
                                 {0, "Not Bob", {"Trio"}, friends[1].Id()},
                                 {0, "Ghost", {}, "ghost"},
                                 {1, "Kitty", {}, friends[2].Id()}}};
    friends[2].Send(NetworkMessageType::LobbyStateChanged,
                    std::make_shared<LobbyStateData>(forged));
    // A client may not decide a vote either. That both lobbies still show their seats below proves
    // that no match was started.
    friends[2].Send(NetworkMessageType::VoteCompleted,
                    std::make_shared<VoteOutcome>(VoteOutcome{"Trio"}));
    friends.StepSeconds(2);
    EXPECT_THAT(friends[0].Seats(), ElementsAre("Bob", "Kitty", ""));
    EXPECT_THAT(friends[1].Seats(), ElementsAre("Ann", "Kitty", ""));

    // This entry carries Bob's id but is sent by Cat. It changes the name in Cat's seat and leaves
    // Bob's alone, so the host goes by the sender and not by the id inside.
    friends[2].Send(NetworkMessageType::ClientConnected,
                    std::make_shared<SelfPlayer>(SelfPlayer{forged.Players[1]}));
    friends.StepSeconds(1);
    EXPECT_THAT(friends[0].Seats(), ElementsAre("Bob", "Not Bob", ""));
}

TEST(Lobby, DrawsWhatIsInRangeOfAPicture) {
    Friends friends(2);
    friends.Gather(2);
    // Seats count from 1, so of these locks only the one for seat 3 applies, while 0 and 99 are
    // ignored. Cell 77 is no known kind and leaves its socket empty, whereas 1 draws the bad cell.
    const LobbyStateData picture{{{0, true}, {3, true}, {99, true}},
                                 {{77, "Odd", {}, friends[0].Id()}, {1, "Even", {}, "other"}}};
    friends[0].Send(NetworkMessageType::LobbyStateChanged,
                    std::make_shared<LobbyStateData>(picture));
    friends.StepSeconds(1);

    EXPECT_THAT(friends[1].Seats(), ElementsAre("Odd", "Even", "#"));
    EXPECT_THAT(friends[1].Find("Seat1/Socket")->Children(), IsEmpty());
    EXPECT_TRUE(friends[1].Find("Seat2/Socket/BadCellView"));

    const auto crowd = std::make_shared<LobbyStateData>();
    // Five hundred voters with different ids must still draw no more than four votes.
    for (int i = 0; i < 500; ++i) crowd->Players.push_back({0, "", {"Duel"}, std::to_string(i)});
    friends[0].Send(NetworkMessageType::LobbyStateChanged, crowd);
    friends.StepSeconds(1);
    EXPECT_EQ(VotesOn(friends[1], "Duel"), 4U);
}

TEST(Lobby, StartsOnlyALevelThatSuitsAndThatAllStillVoteFor) {
    Friends friends(2);
    friends.Gather(2);
    EXPECT_FALSE(friends[0].CanTap("Trio"));
    for (Friend* game : friends.Running()) {
        // Sets the vote past the disabled button, so that both games ask for a level that does not
        // suit two players. No match may come of it.
        game->Get<SelfPlayer>()->SelectedLevels = {"Trio"};
        game->Get<LobbyState>()->SendSelfPlayerUpdated();
    }
    friends.Tap(friends[0], "Duel");
    // Lets the host's vote reach Bob before the two taps below.
    friends.StepSeconds(1);

    // The vote that would complete it crosses with the host's taking its own back.
    friends[0].TapButton("Duel");
    // Tapped directly, because Friends::Tap may step all the games and the network, and one vote
    // would then arrive before the other.
    friends[1].TapButton("Duel");
    friends.StepSeconds(3);
    // Only Bob's vote is left: the host had withdrawn its own by the time his came in.
    EXPECT_EQ(VotesOn(friends[0], "Duel"), 1U);
    EXPECT_TRUE(friends[0].IsInLobby() && friends[1].IsInLobby());

    // The other way round, the host has seen it complete, and both go.
    friends[0].TapButton("Duel");
    // Bob withdraws in his own state, but the host already holds both votes when it votes again,
    // so the message comes too late to stop the match.
    friends[1].Get<SelfPlayer>()->SelectedLevels.clear();
    friends[1].Get<LobbyState>()->SendSelfPlayerUpdated();
    friends.AwaitAll(&Friend::IsInMatch);
}

TEST(Lobby, TellsOfALostHostAndOffersTwoWaysOut) {
    Friends friends(3);
    friends.Gather(3);
    friends[0].IsFrozen = true;
    // Nobody tells the guests; they notice the silence by themselves and have 15 simulated seconds
    // for it. The frozen host is not asked.
    friends.AwaitAll([](Friend& game) { return game.Shows("Game owner has gone"); }, 15);
    EXPECT_THAT(friends[1].Seats(), ElementsAre("", "", ""));

    // The left button leads to the main menu, known by "Settings", and the right one back to the
    // screen with the PIN field. Only the first has to shut down the peer.
    friends.Tap(friends[1], "Buttons/Left");
    friends.Tap(friends[2], "Buttons/Right");
    friends.StepUntil(
        [&] { return friends[1].CanTap("Settings") && friends[2].CanTap("FriendsPin"); });
    EXPECT_FALSE(friends[1].Get<Peer>()->IsActive());
}

} // namespace

} // namespace ovelin::test
