/*
 * Covers the way into a lobby: registering a host, listing hosts, asking to join, and every such
 * request running out unanswered. The first tests use the fixture's master server, while the
 * MasterRequests tests put a plain socket in its place to see the exact bytes sent and to choose
 * the answers. Requests hand back tokens, and Await gives a token's result, which is empty if the
 * request expired. Misuse, such as a second request while one is pending, throws at once instead.
 */
#include "multiplayer/peers/lobby_fixture.h"

namespace ovelin::test {
namespace {

using Meeting = LobbyFixture;

// An expired request has no list, and value() then throws. A test can therefore not mistake a
// missing answer for an empty list.
Texts IdsOf(const std::optional<HostListResponse>& list) {
    Texts ids;
    for (const auto& host : list.value().Hosts) ids.push_back(host.HostId);
    return ids;
}

TEST_F(Meeting, APublicHostIsFoundInTheListAndJoined) {
    Player& ann = AddHost("ann");
    AddHost("eve", "private-1234");
    Player& bob = Add("bob");

    // A private type is found only by asking for it by name: the "*" filter on the next line lists
    // Ann and leaves Eve out.
    EXPECT_EQ(IdsOf(Await(bob.Client->GetHostList(2, "private-1234"))), Texts{"eve"});
    ASSERT_EQ(IdsOf(Await(bob.Client->GetHostList(2, "*"))), Texts{"ann"});
    EXPECT_TRUE(Join(bob, "ann"));

    EXPECT_EQ(ann.TakeEvents(), Texts{"+bob"});
    EXPECT_EQ(bob.TakeEvents(), Texts{"approved"});
    EXPECT_EQ(ann.Host->OtherPlayersIds(), Texts{"bob"});
    EXPECT_EQ(bob.Client->OtherPlayersIds(), Texts{"ann"});
    EXPECT_EQ(ErrorOf([&] { Join(bob, "eve"); }), "Already connected");

    ann.Host->UnregisterHost();
    // The master still answers here, with a list that has no hosts in it.
    EXPECT_EQ(IdsOf(Await(bob.Client->GetHostList(2, "*"))), Texts{});
}

TEST_F(Meeting, AFailedAttemptExpiresAndFreesTheClientForTheNext) {
    Player& ann = AddHost("ann", "any", "sesame");
    Player& bob = Add("bob");
    // An unknown host, a missing password, a password in the wrong case, and a host that declines
    // in spite of the right password. The client cannot tell them apart, since each attempt just
    // runs out.
    const struct {
        std::string hostId, password;
        bool isWelcome;
    } failures[] = {
        {"nobody", "", true},
        {"ann", "", true},
        {"ann", "Sesame", true},
        {"ann", "sesame", false},
    };
    for (const auto& [hostId, password, isWelcome] : failures) {
        // Ann registers again before each attempt, so that a failure comes from the case itself
        // and not from her being absent from the master's list.
        ann.Host->RegisterOrProlongateHost({"Den", "any", "sesame"});
        ann.IsWelcoming = isWelcome;
        const float start = LocalTime::Now();
        const auto attempt = bob.Client->RequestConnectionToHost(Timeout, hostId, password);
        // The refused second request must leave the pending one alone, which still runs its full
        // time below.
        EXPECT_EQ(ErrorOf([&] { Join(bob, "ann"); }), "Connection already in progress");
        EXPECT_FALSE(Await(attempt));
        // A failed attempt takes twice the timeout it was given, to within a tenth of a second.
        EXPECT_NEAR(LocalTime::Now() - start, 2 * Timeout, 0.1);
    }
    EXPECT_EQ(ann.TakeEvents(), Texts{});
    EXPECT_EQ(bob.TakeEvents(), Texts{});

    ann.IsWelcoming = true;
    EXPECT_TRUE(Join(bob, "ann", "sesame"));
}

TEST_F(Meeting, TwoWhoJoinEachOtherAtOnceEndUpInOneLobby) {
    Player& ann = AddHost("ann");
    Player& bob = AddHost("bob");
    // Bob's host turns everyone away, which settles beforehand that only his own request can
    // succeed. Ann's is already under way when he joins her, and must fail without leaving an
    // event on either side.
    bob.IsWelcoming = false;

    const auto annsAttempt = ann.Client->RequestConnectionToHost(Timeout, "bob", "");
    EXPECT_TRUE(Join(bob, "ann"));
    EXPECT_FALSE(Await(annsAttempt));
    EXPECT_EQ(ann.TakeEvents(), Texts{"+bob"});
    EXPECT_EQ(bob.TakeEvents(), Texts{"approved"});
}

TEST_F(Meeting, NobodyJoinsUnderAnIdThatIsInTheLobby) {
    Player& ann = AddHost("ann");
    AddGuest("bob", "ann");

    // The first newcomer bears the host's id and the second that of a guest. The count stays at 1,
    // which is Bob alone, as the host does not count itself.
    EXPECT_FALSE(Join(Add("ann"), "ann"));
    EXPECT_FALSE(Join(Add("bob"), "ann"));
    EXPECT_EQ(ann.Host->ConnectedPlayersCount(), 1);
}

TEST_F(Meeting, WithoutTheMasterServerRequestsExpireAndALobbyGoesOn) {
    Player& ann = AddHost("ann");
    Player& bob = AddGuest("bob", "ann");
    Player& cat = Add("cat");
    Settle();
    // Cat has not joined yet and needs the master to reach Ann, whereas Bob and Ann are already
    // connected and must get on without it.
    Network.StopMaster();

    EXPECT_FALSE(Await(ann.Host->RegisterOrProlongateHost({"Den", "any"})));
    EXPECT_FALSE(Await(cat.Client->GetHostList(2, "*")));
    EXPECT_FALSE(Join(cat, "ann"));

    bob.Client->Sender().SendReliableToOthers("still here");
    StepSeconds(1);
    EXPECT_EQ(ann.TakeEvents(), Texts{"bob: still here"});
}

TEST_F(Meeting, TokensOutliveTheirClient) {
    Player& bob = Add("bob");
    const auto list = bob.Client->GetHostList(2, "*");
    const auto attempt = bob.Client->RequestConnectionToHost(Timeout, "ann", "");
    // With the client gone nobody is left to complete the tokens, so both must still run out by
    // themselves when awaited.
    bob.Client.reset();

    EXPECT_FALSE(Await(list));
    EXPECT_FALSE(Await(attempt));
}

/// The test plays the master server by hand.
class MasterRequests : public LobbyFixture {
protected:
    // Server is initialised before this body runs, so its endpoint is known, and Master is set
    // before a test adds its first player.
    MasterRequests() { Master = Server.LocalEndpoint(); }

    UdpSocket Server{AnyLoopbackPort};
};

TEST_F(MasterRequests, AreATypeByteAndJson) {
    Player& abc = Add("abc");
    const auto port = [](const auto& peer) { return peer->GetInternalEndpoint().Port; };
    abc.Host->RegisterOrProlongateHost({"Den", "any"});
    abc.Host->UnregisterHost();
    abc.Client->GetHostList(2, "*");
    abc.Client->RequestConnectionToHost(Timeout, "ann", "pw");

    // The order matters, as the loop below numbers the types 1 to 4 by position. The host counts
    // its two requests 0 and 1, while the client's list and connection requests both carry 0.
    // Doubled braces are fmt's escape and stand only in the formatted texts.
    const Texts json = {
        fmt::format(R"({{"RequestId":0,"HostId":"abc","InternalIp":"127.0.0.1","InternalPort":{},)"
                    R"("GameVersion":"v1","LobbyName":"Den","GameType":"any","Password":""}})",
                    port(abc.Host)),
        R"({"HostId":"abc","RequestId":1})",
        R"({"RequestId":0,"GameVersion":"v1","GameTypeFilter":"*"})",
        fmt::format(
            R"({{"RequestId":0,"HostId":"ann","ClientId":"abc","Token":"ann","Password":"pw",)"
            R"("ClientInternalIp":"127.0.0.1","ClientInternalPort":{}}})",
            port(abc.Client)),
    };
    Texts expected;
    for (std::uint8_t type = 1; const std::string& text : json) {
        expected.push_back(MessageWriter().Byte(type++).Text(text).Bytes());
    }
    EXPECT_EQ(ReceiveAll(Server), expected);
}

TEST_F(MasterRequests, GatherOnlyTheirOwnAnswersFromTheMasterServer) {
    Player& bob = Add("bob");
    const Endpoint client = bob.Client->GetInternalEndpoint();
    const auto list = bob.Client->GetHostList(2, "*");

    // Five datagrams for one request with the id 0. The first comes from a foreign socket and the
    // third bears the id 9, and both are dropped without a word. The fourth cannot be read and is
    // the only one logged. The second and the last are merged.
    UdpSocket(AnyLoopbackPort).Send(client, ToDatagram(HostListResponse{{{"forged"}}, 0}));
    Server.Send(client, ToDatagram(HostListResponse{{{"b", "First"}, {"a"}}, 0}));
    Server.Send(client, ToDatagram(HostListResponse{{{"stale"}}, 9}));
    Server.Send(client, "\3\7damaged");
    Server.Send(client, ToDatagram(HostListResponse{{{"c"}, {"b", "Second"}}, 0}));

    const auto whole = Await(list);
    // Hosts keep the order in which they first arrived. The second entry for "b" neither repeats
    // the host nor replaces its name.
    ASSERT_EQ(IdsOf(whole), (Texts{"b", "a", "c"}));
    EXPECT_EQ(whole->Hosts[0].LobbyName, "First");
    EXPECT_THAT(World.TakeErrors(),
                testing::ElementsAre(testing::StartsWith("Error handling message: ")));
}

} // namespace
} // namespace ovelin::test
