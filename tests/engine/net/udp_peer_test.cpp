#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/udp_peer.h"
#include "engine/net/udp_socket.h"

namespace ovelin::test {
namespace {

constexpr Endpoint AnyLoopbackPort{IpAddress::Loopback(), 0};
constexpr double StepSeconds = 0.01;
/// What a resend may come later than the limit: a step, and the step that takes it across.
constexpr double Slack = 3 * StepSeconds;

/// Stands between a client and a server, and drops what `IsDropped` picks: told whether the
/// datagram goes to the server, and the time.
class Gap {
public:
    explicit Gap(const Endpoint& server) : _server(server) {}

    /// What the client is to dial.
    Endpoint Entrance() const { return _toClient.LocalEndpoint(); }

    void Update(double now) {
        while (auto datagram = _toClient.Receive()) {
            _client = datagram->Sender;
            if (!IsDropped(true, now)) _toServer.Send(_server, datagram->Bytes);
        }
        while (auto datagram = _toServer.Receive()) {
            if (!IsDropped(false, now)) _toClient.Send(_client, datagram->Bytes);
        }
    }

    std::function<bool(bool toServer, double now)> IsDropped = [](bool, double) { return false; };

private:
    Endpoint _server;
    Endpoint _client;
    UdpSocket _toClient{AnyLoopbackPort};
    UdpSocket _toServer{AnyLoopbackPort};
};

TEST(UdpPeer, ResendsAHandshakeThatNobodyAnswersWithinTheLimit) {
    UdpSocket silent(AnyLoopbackPort);
    UdpPeer client(UdpPeer::Role::Client, AnyLoopbackPort, 0);
    ASSERT_TRUE(client.Connect(silent.LocalEndpoint(), "hello"));

    std::vector<double> arrivals;
    for (double now = 0; now < 4; now += StepSeconds) {
        client.Poll(now);
        while (silent.Receive()) arrivals.push_back(now);
    }
    ASSERT_GE(arrivals.size(), 2U);
    for (std::size_t i = 1; i < arrivals.size(); ++i) {
        EXPECT_LE(arrivals[i] - arrivals[i - 1], UdpPeer::ResendLimitSeconds + Slack) << i;
    }
    EXPECT_GE(arrivals.size(), 4 / (UdpPeer::ResendLimitSeconds + Slack));
}

/// Runs both sides until `isDone`, and gives the time then, or nothing after 10 s.
std::optional<double> RunUntil(double& now, UdpPeer& client, UdpPeer& server, Gap& gap,
                               std::vector<IncomingMessage>& toServer,
                               const std::function<bool()>& isDone) {
    for (const double end = now + 10; now < end; now += StepSeconds) {
        client.Poll(now);
        gap.Update(now);
        server.Poll(now);
        while (auto message = server.ReadMessage()) toServer.push_back(std::move(*message));
        while (client.ReadMessage()) {
        }
        if (isDone()) return now;
    }
    return std::nullopt;
}

TEST(UdpPeer, ResendsWhatWasLostWithinTheLimitOnTheHandshakeAndAfterIt) {
    UdpPeer server(UdpPeer::Role::Server, AnyLoopbackPort, 0);
    UdpPeer client(UdpPeer::Role::Client, AnyLoopbackPort, 0);
    Gap gap(server.LocalEndpoint());
    std::vector<IncomingMessage> toServer;
    double now = 0;
    const auto hasArrived = [&](IncomingMessageType type) {
        return [&toServer, type] { return !toServer.empty() && toServer.back().Type == type; };
    };

    // Whatever the server answers is lost for a while, and what the client sends after that.
    const struct {
        bool ToServer;
        IncomingMessageType Awaited;
    } cases[] = {{false, IncomingMessageType::ConnectionApproval},
                 {true, IncomingMessageType::Data}};
    std::optional<ConnectionId> connection;
    for (const auto& [dropsToServer, awaited] : cases) {
        constexpr double LossSeconds = 1.7;
        const double lossEnd = now + LossSeconds;
        gap.IsDropped = [isLossToServer = dropsToServer, lossEnd](bool isToServer, double time) {
            return isToServer == isLossToServer && time < lossEnd;
        };
        if (!connection) connection = client.Connect(gap.Entrance(), "hello");
        else client.Send(*connection, "news");

        const auto arrival = RunUntil(now, client, server, gap, toServer, hasArrived(awaited));
        ASSERT_TRUE(arrival) << NameOf(awaited);
        EXPECT_LE(*arrival, lossEnd + UdpPeer::ResendLimitSeconds + Slack) << NameOf(awaited);
        if (awaited == IncomingMessageType::ConnectionApproval) {
            ASSERT_TRUE(server.Approve(toServer.back().Connection));
            // The client hears of it before it speaks.
            const double until = now + 1;
            RunUntil(now, client, server, gap, toServer, [&] { return now >= until; });
        }
    }
}

} // namespace
} // namespace ovelin::test
