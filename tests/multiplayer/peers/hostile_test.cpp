#include "multiplayer/peers/lobby_fixture.h"

namespace ovelin::test {
namespace {

/// The longest that a friend may take to join, whatever strangers do meanwhile.
constexpr float MostJoiningSeconds = 5;

/// The `n`th of the loopback addresses that strangers use, none of them the players'.
IpAddress StrangeAddress(std::uint32_t n) {
    return {IpAddress::Loopback().Bits + 100 + n};
}

using Hostile = LobbyFixture;

TEST_F(Hostile, CannotKeepAFriendFromTheHostsPlaces) {
    const struct {
        std::uint32_t AddressCount;
        std::size_t PortsEach, PlacesEach;
    } cases[] = {
        // Each asks for every place the host has, and more.
        {1, 8, 2 * UdpPeer::MaxPlaces / 8},
        {20, 2, 1},
    };
    for (int i = 0; const auto& [addressCount, portsEach, placesEach] : cases) {
        const std::string host = fmt::format("ann{}", i++);
        const Endpoint target = AddHost(host).Host->GetInternalEndpoint();
        for (std::uint32_t n = 0; n < addressCount; ++n) {
            Strangers.emplace_back(StrangeAddress(n), target, portsEach, placesEach);
        }
        StepSeconds(2 * UdpPeer::GreetingSeconds);
        std::size_t heldCount = 0;
        for (const Stranger& stranger : Strangers) heldCount += stranger.HeldCount();
        EXPECT_LE(heldCount, UdpPeer::MaxStrangerPlaces);

        const float start = LocalTime::Now();
        Player& friendly = Add("bob" + host);
        EXPECT_TRUE(Join(friendly, host)) << addressCount;
        EXPECT_LT(LocalTime::Now() - start, MostJoiningSeconds) << addressCount;
        std::size_t endedCount = 0;
        for (const Stranger& stranger : Strangers) {
            EXPECT_LE(stranger.MostHeld(), UdpPeer::MaxIdlePlacesPerAddress);
            EXPECT_LT(stranger.LongestHeld(), UdpPeer::GreetingSeconds + 0.5);
            endedCount += stranger.EndedCount();
        }
        EXPECT_GE(endedCount, UdpPeer::MaxIdlePlacesPerAddress) << "they were given too little";
        Strangers.clear();

        // A client takes no connections at all.
        const Stranger& atClient =
            Strangers.emplace_back(StrangeAddress(0), friendly.Client->GetInternalEndpoint(), 1, 4);
        StepSeconds(1);
        EXPECT_EQ(atClient.MostHeld(), 0u);
        Strangers.clear();
    }
}

TEST_F(Hostile, CannotKeepAFriendFromTheHostsPlacesWithTickets) {
    constexpr double AsksPerSecond = 8;
    // At one address, and at more than it takes to hold every place.
    for (int i = 0; const std::uint32_t addressCount : {1U, 20U}) {
        const std::string host = fmt::format("ann{}", i++);
        AddHost(host);
        for (std::uint32_t n = 0; n < addressCount; ++n) {
            IntroducedStrangers.emplace_back(StrangeAddress(n), Master, host, AsksPerSecond);
        }
        StepSeconds(UdpPeer::GreetingSeconds);

        for (int j = 0; j < 3; ++j) {
            const float start = LocalTime::Now();
            Player& friendly = Add(fmt::format("bob{}{}", i, j));
            EXPECT_TRUE(Join(friendly, host)) << addressCount;
            // At once, as a place is given up for it.
            EXPECT_LT(LocalTime::Now() - start, 1) << addressCount;
            friendly.Client->Dispose();
        }
        for (const IntroducedStranger& stranger : IntroducedStrangers) {
            EXPECT_GT(stranger.TicketCount(), AsksPerSecond) << "the master server ignored it";
        }
        // Alone it fills its address's share. Where places are given up to make room, a stranger
        // is not told and takes them for held a while longer.
        if (addressCount == 1) {
            EXPECT_EQ(IntroducedStrangers.front().MostHeld(), UdpPeer::MaxIdlePlacesPerAddress);
        }
        IntroducedStrangers.clear();
    }
}

TEST_F(Hostile, OpensOnePlaceForATicketWhereverItIsHeardFrom) {
    // Strangers with tickets at many addresses take more places than strangers may have.
    constexpr std::uint32_t CrowdCount = 20;
    AddHost("ann");
    for (std::uint32_t n = 0; n < CrowdCount; ++n) {
        IntroducedStrangers.emplace_back(StrangeAddress(n), Master, "ann", 8);
    }
    StepSeconds(2);
    // Then one ticket in all, which it proves from two ports.
    const IntroducedStranger& second =
        IntroducedStrangers.emplace_back(StrangeAddress(CrowdCount), Master, "ann", 0.1);
    StepSeconds(1);
    EXPECT_EQ(second.TicketCount(), 1u);
    EXPECT_EQ(second.MostHeld(), 1u);
}

TEST_F(Hostile, CannotHoldPlacesByNeverAnsweringTheHost) {
    const Endpoint target = AddHost("ann").Host->GetInternalEndpoint();
    Strangers.emplace_back(StrangeAddress(0), target, 1, UdpPeer::MaxIdlePlacesPerAddress, false);
    StepSeconds(1);
    const Stranger& next = Strangers.emplace_back(StrangeAddress(0), target, 1, 1);
    StepSeconds(UdpPeer::TimeoutSeconds - 2);
    EXPECT_EQ(next.MostHeld(), 0u) << "the places being opened were not its address's share";
    StepSeconds(4);
    EXPECT_EQ(next.MostHeld(), 1u) << "they did not end";
}

/// Strangers ask to join the host 6 times a second each, under the share of an address.
class Crowded : public LobbyFixture {
protected:
    explicit Crowded(const master::Limits& limits = {}) : LobbyFixture(limits) {}

    /// One friend after the other.
    void ExpectThatFriendsJoinThroughTheCrowd(std::size_t crowdSize) {
        constexpr double AsksPerSecond = 6;
        AddHost("ann");
        const Crowd& crowd = Crowds.emplace_back(
            StrangeAddress(0), crowdSize, Master, AsksPerSecond, [](std::size_t i) {
                const IpAddress address{StrangeAddress(0).Bits + static_cast<std::uint32_t>(i)};
                return ToDatagram(ConnectionRequest{0, "ann", fmt::format("eve{}", i), "ann", "",
                                                    address.ToString(), 1});
            });
        StepSeconds(2);

        for (int i = 0; i < 4; ++i) {
            const float start = LocalTime::Now();
            Player& friendly = Add(fmt::format("bob{}", i));
            EXPECT_TRUE(Join(friendly, "ann")) << i;
            EXPECT_LT(LocalTime::Now() - start, MostJoiningSeconds) << i;
            friendly.Client->Dispose();
            StepSeconds(1);
        }
        EXPECT_GE(crowd.ReceivedCount(), crowd.SentCount()) << "the crowd was not answered";
    }
};

TEST_F(Crowded, CannotKeepAFriendsIntroductionFromTheHost) {
    ExpectThatFriendsJoinThroughTheCrowd(200);
}

/// A master server that sends a host all the introductions that it is asked for.
class GenerousMaster : public Crowded {
protected:
    GenerousMaster() : Crowded(Limits()) {}

    static master::Limits Limits() {
        master::Limits limits;
        limits.Bytes = {.PerSecond = 1e7, .Burst = 1e6};
        return limits;
    }
};

TEST_F(GenerousMaster, CannotCrowdAFriendsTicketOut) {
    // Over a hundred introductions come between a friend's and its greeting.
    ExpectThatFriendsJoinThroughTheCrowd(600);
}

/// The test plays the master server by hand, and a client on a bare transport.
class Introductions : public LobbyFixture {
protected:
    /// From `address`, as the master server saw the client. A few at a time, so that the host's
    /// socket holds them all until it reads them.
    void Introduce(const std::string& id, const std::string& ticket, const std::string& address) {
        Server.Send(Ann.Host->GetInternalEndpoint(),
                    ToDatagram(Introduction{id, "ann", ticket, address, 1, address, 1}));
        if (++_unreadCount % 100 == 0) Step();
    }

    bool IsWelcome(const Greeting& greeting) {
        Transport.Connect(Ann.Host->GetInternalEndpoint(), greeting.ToBytes());
        std::optional<IncomingMessage> message;
        StepUntil([&] {
            Transport.Poll(World->GetClock().Time);
            message = Transport.ReadMessage();
            return message && message->Type == IncomingMessageType::StatusChanged;
        });
        return message->Status == ConnectionStatus::Connected;
    }

    UdpSocket Server{AnyLoopbackPort};
    Player& Ann = (Master = Server.LocalEndpoint(), Add("ann"));
    UdpPeer Transport{UdpPeer::Role::Client, AnyLoopbackPort, World->GetClock().Time};

private:
    int _unreadCount = 0;
};

TEST_F(Introductions, AreKeptForAWhileWhateverElseComes) {
    constexpr float Seconds = QuilHost::ExpectedGreetingSeconds;
    Introduce("old", "o", "127.0.0.8");
    StepSeconds(Seconds / 2);
    Introduce("dan", "d", "127.0.0.9");
    // A crowd at one address makes room for itself alone.
    for (std::size_t i = 0; i <= QuilHost::MaxExpectedGreetingsPerAddress; ++i) {
        Introduce(fmt::format("eve{}", i), "e", "127.0.0.10");
    }
    StepSeconds(Seconds / 2 + 0.5f);

    EXPECT_FALSE(IsWelcome({"old", "o"})) << "it was kept too long";
    EXPECT_TRUE(IsWelcome({"dan", "d"}));
    EXPECT_FALSE(IsWelcome({"eve0", "e"})) << "its address had introduced too many since";
    EXPECT_TRUE(IsWelcome({"eve1", "e"}));
}

TEST_F(Introductions, AnswerAClientWhoseAnswersWereLost) {
    Player& bob = Add("bob");
    const auto join = bob.Client->RequestConnectionToHost(Timeout, "ann", "");
    std::optional<Datagram> request;
    StepUntil([&] { return (request = Server.Receive()).has_value(); });

    // Each side is introduced to the other, but no answer comes.
    const Endpoint host = Ann.Host->GetInternalEndpoint();
    const Endpoint client = request->Sender;
    const std::string token = FromDatagram<ConnectionRequest>(request->Bytes).Token;
    Server.Send(host,
                ToDatagram(Introduction{"bob", token, "t", client.Address.ToString(), client.Port,
                                        client.Address.ToString(), client.Port}));
    Server.Send(client, ToDatagram(Introduction{"ann", token, "t", host.Address.ToString(),
                                                host.Port, host.Address.ToString(), host.Port}));
    const auto result = Await(join);
    EXPECT_TRUE(result && result->IsConnected);
}

TEST_F(Introductions, AreAskedForWhileTheAnswerMayStillCome) {
    Player& bob = Add("bob");
    const auto join = bob.Client->RequestConnectionToHost(Timeout, "ann", "");
    const RoutineHandle wait = World.Start(join->Token().WaitHandle());
    int requestCount = 0;
    StepUntil([&] {
        while (Server.Receive()) ++requestCount;
        return wait.IsDone();
    });

    // Every half second until the answer is given up, and then no more.
    EXPECT_FALSE(join->GetResult());
    EXPECT_NEAR(requestCount, Timeout / 0.5f, 1);
}

TEST_F(Introductions, OfOneClientMakeRoomForItsOwnAlone) {
    // Two friends behind one router, one of whom asks again and again.
    constexpr std::size_t Kept = QuilHost::MaxExpectedGreetingsPerClient;
    Introduce("bob", "b", "127.0.0.10");
    constexpr std::size_t Count = 2 * QuilHost::MaxExpectedGreetingsPerAddress;
    for (std::size_t i = 0; i < Count; ++i) Introduce("cat", fmt::format("c{}", i), "127.0.0.10");
    Step();

    EXPECT_TRUE(IsWelcome({"bob", "b"}));
    EXPECT_FALSE(IsWelcome({"cat", fmt::format("c{}", Count - Kept - 1)}));
    EXPECT_TRUE(IsWelcome({"cat", fmt::format("c{}", Count - Kept)}));
}

TEST_F(Introductions, WhenThereAreTooManyTheAddressWithTheMostMakesRoom) {
    constexpr std::size_t Crowd = QuilHost::MaxExpectedGreetingsPerAddress;
    for (std::size_t i = 0; i < Crowd; ++i) Introduce(fmt::format("eve{}", i), "e", "127.0.0.10");
    for (std::size_t i = Crowd; i < QuilHost::MaxExpectedGreetings; ++i) {
        Introduce(fmt::format("p{}", i), "p",
                  IpAddress{(128U << 24) + static_cast<std::uint32_t>(i)}.ToString());
    }
    Introduce("dan", "d", "127.0.0.9");
    Step();

    EXPECT_FALSE(IsWelcome({"eve0", "e"}));
    EXPECT_TRUE(IsWelcome({"eve1", "e"}));
    EXPECT_TRUE(IsWelcome({fmt::format("p{}", Crowd), "p"}));
    EXPECT_TRUE(IsWelcome({"dan", "d"}));
}

} // namespace
} // namespace ovelin::test
