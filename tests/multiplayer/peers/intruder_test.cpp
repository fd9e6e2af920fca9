#include "multiplayer/peers/lobby_fixture.h"
#include "support/network/mutation.h"

namespace ovelin::test {
namespace {

constexpr int FuzzCount = 100'000;
/// Few enough to fit a socket's buffer, so that all of them are read.
constexpr int FuzzBatch = 50;

/// The test speaks on a bare transport, where it can say what no honest peer would.
class Intruder : public LobbyFixture {
protected:
    IncomingMessage Next(IncomingMessageType type) {
        std::optional<IncomingMessage> message;
        StepUntil([&] {
            Transport.Poll(World->GetClock().Time);
            message = Transport.ReadMessage();
            return message && message->Type == type;
        });
        return *message;
    }

    std::string TicketFor(const std::string& id) {
        Transport.SendUnconnected(
            Master, ToDatagram(ConnectionRequest{0, "ann", id, "ann", "", "127.0.0.1", 0}));
        Next(IncomingMessageType::UnconnectedData);
        return FromDatagram<Introduction>(Next(IncomingMessageType::UnconnectedData).Bytes).Ticket;
    }

    IncomingMessage Greet(const Greeting& greeting) {
        Transport.Connect(Ann.Host->GetInternalEndpoint(), greeting.ToBytes());
        return Next(IncomingMessageType::StatusChanged);
    }

    void StepAll() {
        Step();
        Transport.Poll(World->GetClock().Time);
        while (Transport.ReadMessage()) continue;
    }

    void ExpectThatTheLobbyStillWorks() {
        World.TakeErrors();
        Settle();
        Bob.Client->Sender().SendReliableToOthers("alive");
        StepUntil([&] { return std::ranges::count(Ann.Events, "bob: alive") == 1; });
        World.TakeErrors();
    }

    Player& Ann = AddHost("ann");
    Player& Bob = AddGuest("bob", "ann");
    UdpPeer Transport{UdpPeer::Role::Client, AnyLoopbackPort, World->GetClock().Time};
    Random Dice{1};
};

TEST_F(Intruder, NeedsATicketThatWasIssuedForItsId) {
    const std::string ticket = TicketFor("eve");
    for (const Greeting& greeting : {Greeting{"eve", ""}, {"eve", "guess"}, {"cat", ticket}}) {
        EXPECT_EQ(Greet(greeting).Status, ConnectionStatus::Disconnected);
    }
    EXPECT_EQ(Greet({"eve", ticket}).Status, ConnectionStatus::Connected);
}

TEST_F(Intruder, CannotSpeakForOthers) {
    const ConnectionId connection = Greet({"eve", TicketFor("eve")}).Connection;
    Next(IncomingMessageType::Data);
    Settle();

    Transport.Send(connection, PeerMessage{PeerMessage::Kind::PlayerLeft, "ann"}.ToBytes());
    Transport.Send(connection, PeerMessage{PeerMessage::Kind::Data, "ann", "hi"}.ToBytes());
    StepSeconds(1);
    EXPECT_EQ(Ann.TakeEvents(), Texts{"eve: hi"});
    EXPECT_EQ(Bob.TakeEvents(), Texts{"eve: hi"});
    EXPECT_EQ(World.TakeErrors().size(), 1u);

    Ann.Host->Sender().SendReliableToOthers("ho");
    EXPECT_EQ(Next(IncomingMessageType::Data).Bytes, "\3\3ann\2ho");
}

TEST_F(Intruder, CannotBreakALobbyWithDamagedMessages) {
    const ConnectionId connection = Greet({"eve", TicketFor("eve")}).Connection;
    const Texts samples = {PeerMessage{PeerMessage::Kind::Data, "eve", "a move"}.ToBytes(),
                           PeerMessage{PeerMessage::Kind::PlayerJoined, "cat"}.ToBytes()};
    for (int i = 1; i <= FuzzCount; ++i) {
        const std::string bytes = Mutation(samples, Dice);
        if (!bytes.empty() && bytes[0] != 0) Transport.Send(connection, bytes);
        if (i % FuzzBatch == 0) StepAll();
    }
    EXPECT_GT(Bob.Events.size(), 1000u) << "too few mutations were well formed to test much";
    ExpectThatTheLobbyStillWorks();
}

TEST_F(Intruder, CannotBreakALobbyWithDamagedDatagrams) {
    const Greeting greeting{"eve", TicketFor("eve")};

    // Tom takes the sender for his master server, and so reads everything that it sends.
    UdpSocket socket(AnyLoopbackPort);
    Master = socket.LocalEndpoint();
    Player& trusting = Add("tom");
    trusting.Client->GetHostList(1e6f, "*");
    trusting.Client->RequestConnectionToHost(1e6f, "ann", "");
    trusting.Host->RegisterOrProlongateHost({"Den", "any"});

    // The samples: each answer, a probe, and both sides of a real connection.
    Texts samples = {
        ToDatagram(HostRegistrationResponse{0}),
        ToDatagram(ConnectToHostResponse{}),
        ToDatagram(HostListResponse{{{"ann", "Den", "any"}}, 0}),
        ToDatagram(Introduction{"ann", "ann", "t", "127.0.0.1", 0, "127.0.0.1", 0}),
        "\15t",
    };
    const Endpoint host = Ann.Host->GetInternalEndpoint();
    UdpSocket tap(AnyLoopbackPort);
    const auto connection = Transport.Connect(tap.LocalEndpoint(), greeting.ToBytes());
    for (int frame = 0; frame < 30; ++frame) {
        if (frame == 20)
            Transport.Send(
                *connection,
                PeerMessage{PeerMessage::Kind::Data, "eve", std::string(2000, 'x')}.ToBytes());
        StepAll();
        while (const auto datagram = tap.Receive()) {
            samples.push_back(datagram->Bytes);
            tap.Send(datagram->Sender == host ? Transport.LocalEndpoint() : host, datagram->Bytes);
        }
    }
    ASSERT_EQ(Ann.Host->ConnectedPlayersCount(), 2);
    Transport.Shutdown("");

    const Endpoint others[] = {Bob.Client->GetInternalEndpoint(),
                               trusting.Host->GetInternalEndpoint(),
                               trusting.Client->GetInternalEndpoint()};
    for (int i = 1; i <= FuzzCount; ++i) {
        const std::string bytes = Mutation(samples, Dice);
        // To the host these come from an approved connection, for as long as that survives them.
        tap.Send(host, bytes);
        for (const Endpoint& target : others) socket.Send(target, bytes);
        if (i % FuzzBatch == 0) Step();
    }
    ExpectThatTheLobbyStillWorks();
}

} // namespace
} // namespace ovelin::test
