/*
 * Plays lobbies of one host and its guests, and compares what each player was told, in order, with
 * a list of texts. Each test adds players through the fixture, lets time pass, and then takes
 * their events. Taking empties a player's log, and the expectations after Settle count on it to
 * leave the logs empty too, so each list holds only what came since. That makes the order of
 * adding, settling, sending and taking part of what is tested.
 */
#include "multiplayer/peers/lobby_fixture.h"

namespace ovelin::test {
namespace {

using Lobby = LobbyFixture;

TEST_F(Lobby, FourPeersKnowAndHearEachOther) {
    Player& ann = AddHost("ann");
    Player& bob = AddGuest("bob", "ann");
    Player& cat = AddGuest("cat", "ann");
    Player& dan = AddGuest("dan", "ann");
    StepSeconds(1);
    // The host is told of each guest. A guest hears its own approval first and then of the other
    // guests, whether they came before it, as Bob did, or after it, as Dan did. The host is not
    // announced with a plus, though OtherPlayersIds lists it.
    EXPECT_EQ(ann.TakeEvents(), (Texts{"+bob", "+cat", "+dan"}));
    EXPECT_EQ(cat.TakeEvents(), (Texts{"approved", "+bob", "+dan"}));
    EXPECT_EQ(dan.Client->OtherPlayersIds(), (Texts{"ann", "bob", "cat"}));
    Settle();

    // Ann answers from inside her own message handler, so sending while receiving is covered as
    // well. Her welcome goes to the others only, and so cannot set off her handler again.
    ann.OnMessage = [&](const std::string&) { ann.Host->Sender().SendReliableToOthers("welcome"); };
    cat.Client->Sender().SendReliableToOthers("hello");
    StepSeconds(1);
    EXPECT_EQ(ann.TakeEvents(), Texts{"cat: hello"});
    EXPECT_EQ(bob.TakeEvents(), (Texts{"cat: hello", "ann: welcome"}));
    EXPECT_EQ(cat.TakeEvents(), Texts{"ann: welcome"});
    EXPECT_EQ(dan.TakeEvents(), (Texts{"cat: hello", "ann: welcome"}));
}

TEST_F(Lobby, PlayersBehindOneAddressJoinTogether) {
    // Everyone here is on loopback, as if behind one router, and all ask at the same moment. Over a
    // lossy link they take up to the join's whole budget, which their success shows.
    const struct {
        float Loss;
        int GuestCount;
        std::optional<float> MostSeconds;
    } cases[] = {{0, 2, 1}, {0, 3, 1}, {0.2f, 3, std::nullopt}};
    for (int i = 0; const auto& [loss, guestCount, mostSeconds] : cases) {
        const std::string host = fmt::format("ann{}", i++);
        // The lossy case has to stay last. Master is not set back afterwards, and the loss is set
        // only after AddHost, so a case behind it would add its host under the old loss.
        if (loss > 0) Master = Network.Relay().MasterStandIn();
        AddHost(host);
        Network.Relay().SetLoss(loss);
        // All requests are made before the first one is awaited, so the joins overlap. Awaiting
        // each inside this loop would run them one after another.
        std::vector<WaitTokenSourcePtr<QuilClient::ConnectionResult>> joins;
        for (int guest = 0; guest < guestCount; ++guest) {
            Player& player = Add(fmt::format("{}guest{}", host, guest));
            joins.push_back(player.Client->RequestConnectionToHost(Timeout, host, ""));
        }
        const float start = LocalTime::Now();
        for (const auto& join : joins) {
            const auto result = Await(join);
            EXPECT_TRUE(result && result->IsConnected) << host;
        }
        // The time is taken across the whole group, from the last request to the last answer, and
        // not for each guest.
        if (mostSeconds) {
            EXPECT_LT(LocalTime::Now() - start, *mostSeconds) << host;
        }
    }
}

TEST_F(Lobby, WhoeverLeavesIsHeardOutAndThenMissedAtOnce) {
    Player& ann = AddHost("ann");
    Player& bob = AddGuest("bob", "ann");
    Player& cat = AddGuest("cat", "ann");
    Settle();

    // Disposing directly after sending must not cut off the message: both others get "bye" before
    // the departure. The host also learns the reason, the other guest only the id.
    bob.Client->Sender().SendReliableToOthers("bye");
    bob.Client->Dispose();
    StepSeconds(1);
    EXPECT_EQ(ann.TakeEvents(), (Texts{"bob: bye", "-bob (disposed)"}));
    EXPECT_EQ(cat.TakeEvents(), (Texts{"bob: bye", "-bob"}));
    EXPECT_EQ(cat.Client->OtherPlayersIds(), Texts{"ann"});

    ann.Host->Dispose();
    StepSeconds(1);
    EXPECT_EQ(cat.TakeEvents(), Texts{"host gone (disposed)"});
    EXPECT_EQ(cat.Client->OtherPlayersIds(), Texts{});

    // Cat's client, which has just lost its host, must be usable for another lobby without being
    // made anew.
    AddHost("dan");
    EXPECT_TRUE(Join(cat, "dan"));
}

TEST_F(Lobby, WhoeverVanishesIsMissedAfterTheTimeout) {
    Player& ann = AddHost("ann");
    Player& bob = AddGuest("bob", "ann");
    Player& cat = AddGuest("cat", "ann");
    Settle();

    // Destroying the client without Dispose tells nobody, so the others can notice only by its
    // silence. The two extra seconds leave room for the host to pass the news on.
    bob.Client.reset();
    StepSeconds(UdpPeer::TimeoutSeconds + 2);
    EXPECT_EQ(ann.TakeEvents(), Texts{"-bob (connection lost)"});
    EXPECT_EQ(cat.TakeEvents(), Texts{"-bob"});

    ann.Host.reset();
    StepSeconds(UdpPeer::TimeoutSeconds + 2);
    EXPECT_EQ(cat.TakeEvents(), Texts{"host gone (connection lost)"});
}

TEST_F(Lobby, AReceiverMayThrowOrDropItsPeer) {
    Player& ann = AddHost("ann");
    Player& bob = AddGuest("bob", "ann");
    Settle();
    bob.OnMessage = [&](const std::string& message) {
        if (message == "throw") throw std::runtime_error("no");
        // The exchange empties bob.Client before Dispose runs, and the old pointer lasts only to
        // the end of the statement. Bob thus lets go of his client while it is still delivering a
        // message to him.
        std::exchange(bob.Client, nullptr)->Dispose();
    };

    // The first message shows that an exception is logged and the connection goes on, the second
    // makes Bob leave, and the third must no longer reach him.
    for (const char* text : {"throw", "leave", "unheard"})
        ann.Host->Sender().SendReliableToOthers(text);
    StepSeconds(1);

    EXPECT_EQ(bob.TakeEvents(), (Texts{"ann: throw", "ann: leave"}));
    EXPECT_EQ(ann.TakeEvents(), Texts{"-bob (disposed)"});
    EXPECT_THAT(World.TakeErrors(),
                testing::ElementsAre(testing::StartsWith("Error handling message: no | Data")));
}

TEST_F(Lobby, LosesNothingWhenAFifthOfTheDatagramsIsDropped) {
    Master = Network.Relay().MasterStandIn();
    Player& ann = AddHost("ann");
    Network.Relay().SetLoss(0.2f);
    Player& bob = AddGuest("bob", "ann");
    Player& cat = AddGuest("cat", "ann");
    // Each guest gets two events, its approval and the other guest. Under loss the time this takes
    // varies, so the test waits for the events and not for a fixed time.
    StepUntil([&] { return bob.Events.size() == 2 && cat.Events.size() == 2; });
    Settle();

    // Each speaks on hearing the other, as in a match. Some messages need several datagrams.
    constexpr int Rounds = 100;
    Texts expected;
    for (int round = 0; round < Rounds; ++round) {
        // Messages grow with the round, from the single character of round 0 to 2 + 99 * 40 = 3962
        // characters in round 99.
        const std::string text = std::to_string(round) + std::string(round * 40, '.');
        Player& speaker = round % 2 == 0 ? bob : cat;
        Player& listener = round % 2 == 0 ? cat : bob;
        expected.push_back(speaker.Client->SelfId() + ": " + text);
        speaker.Client->Sender().SendReliableToOthers(text);
        StepUntil([&] { return !listener.Events.empty(); });
        // The log must hold this one message and nothing else, so a second delivery of an earlier
        // one would fail a later round.
        ASSERT_EQ(listener.TakeEvents(), Texts{expected.back()});
    }
    // A quiet minute under the same loss must not cost the host a guest: a departure would show up
    // among Ann's events.
    StepSeconds(60);

    EXPECT_EQ(ann.TakeEvents(), expected);
    EXPECT_EQ(ann.Host->ConnectedPlayersCount(), 2);
    // Without this check the test would also pass if the relay had dropped nothing.
    EXPECT_TRUE(Network.Relay().HasDroppedItsShare());
}

} // namespace
} // namespace ovelin::test
