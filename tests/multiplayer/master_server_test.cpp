#include <gtest/gtest.h>

#include "engine/net/udp_socket.h"
#include "multiplayer/connection/master_server.h"
#include "multiplayer/connection/peer.h"
#include "multiplayer/peers/contracts/requests.h"
#include "multiplayer/peers/quil_host.h"
#include "multiplayer/peers/tools/logger.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using namespace multiplayer;

struct Silent final : INetworkMessageReciever {
    void OnMessageRecieved(const std::string&, const std::string&) override {}
};

/// A host kept on the list of a master server that the test plays by hand.
class KeepAlive : public testing::Test {
protected:
    KeepAlive() {
        _peer->Initialize();
        _peer->StartHost();
        _server->RegisterHost({"Den", "any"});
    }

    ~KeepAlive() override {
        _server->Dispose();
        _peer->Dispose();
    }

    /// The times at which registrations arrived within `seconds`, each answered if `answers`.
    std::vector<float> Registrations(float seconds, bool answers) {
        std::vector<float> times;
        const float start = Now();
        while (Now() - start < seconds) {
            _world.Step();
            while (const auto datagram = _master.Receive()) {
                if (TypeOfDatagram(datagram->Bytes) != RequestType::RegisterHost) continue;
                times.push_back(Now() - start);
                const auto request = FromDatagram<HostRegistrationRequest>(datagram->Bytes);
                if (answers) {
                    _master.Send(datagram->Sender,
                                 ToDatagram(HostRegistrationResponse{request.RequestId}));
                }
            }
        }
        return times;
    }

private:
    float Now() const { return static_cast<float>(_world->GetClock().Time); }

    TestWorld _world;
    UdpSocket _master{{IpAddress::Loopback(), 0}};
    Silent _receiver;
    std::shared_ptr<CompositeHostConnectionHandler> _handler =
        std::make_shared<CompositeHostConnectionHandler>();
    std::shared_ptr<Peer> _peer = std::make_shared<Peer>(
        std::make_shared<HostFactory>([this] {
            return std::make_shared<QuilHost>(
                PeerConfig("v1", _master.LocalEndpoint(), std::nullopt, "ann"),
                std::make_shared<EngineLogger>(), *_handler, _receiver);
        }),
        std::make_shared<ClientFactory>(), _handler,
        std::make_shared<CompositeClientConnectionHandler>());
    std::shared_ptr<MasterServer> _server =
        std::make_shared<MasterServer>(_peer, std::make_shared<MasterServerSettings>());
};

TEST_F(KeepAlive, AsksAgainSoonWhileNoAnswerComesAndThenRenewsEveryFiveSeconds) {
    // Unanswered, as over a link that lost them.
    const std::vector<float> unanswered = Registrations(4.5f, false);
    EXPECT_GE(unanswered.size(), 4U);
    for (std::size_t i = 1; i < unanswered.size(); ++i) {
        EXPECT_NEAR(unanswered[i] - unanswered[i - 1], 1, 0.1) << i;
    }

    const std::vector<float> answered = Registrations(16, true);
    ASSERT_EQ(answered.size(), 4U);
    for (std::size_t i = 1; i < answered.size(); ++i) {
        EXPECT_NEAR(answered[i] - answered[i - 1], 5, 0.1) << i;
    }
}

} // namespace
} // namespace ovelin::test
