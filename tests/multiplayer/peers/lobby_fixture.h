#pragma once

#include <deque>

#include <gmock/gmock.h>

#include "multiplayer/peers/quil_client.h"
#include "multiplayer/peers/quil_host.h"
#include "support/network/crowd.h"
#include "support/network/stranger.h"
#include "support/network/test_network.h"
#include "support/test_world.h"

namespace ovelin::test {

using namespace multiplayer;
using Texts = std::vector<std::string>;

/// Someone with a host and a client, who notes all that either tells them.
struct Player final : IHostConnectionHandlingStrategy,
                      IClientConnectionHandlingStrategy,
                      INetworkMessageReciever {
    explicit Player(const PeerConfig& config)
        : Host(std::make_shared<QuilHost>(config, std::make_shared<EngineLogger>(), *this, *this)),
          Client(std::make_shared<QuilClient>(config, std::make_shared<EngineLogger>(), *this,
                                              *this)) {}

    Texts TakeEvents() { return std::exchange(Events, {}); }

    bool CanPlayerConnect(QuilHost&, const IRemotePlayer&) override { return IsWelcoming; }
    void OnPlayerConnected(QuilHost&, const IRemotePlayer& player) override {
        Events.push_back("+" + player.GetId());
    }
    void OnPlayerDiscconected(QuilHost&, const IRemotePlayer& player,
                              const std::string& reason) override {
        Events.push_back(fmt::format("-{} ({})", player.GetId(), reason));
    }
    void OnConnectionApproved() override { Events.emplace_back("approved"); }
    void OnDisconnectedFromServer(const std::string& reason) override {
        Events.push_back(fmt::format("host gone ({})", reason));
    }
    void OnOtherPlayerConnectedToHost(const std::string& id) override {
        Events.push_back("+" + id);
    }
    void OnOtherPlayerDisconnectedFromHost(const std::string& id) override {
        Events.push_back("-" + id);
    }
    void OnMessageRecieved(const std::string& senderId, const std::string& message) override {
        Events.push_back(senderId + ": " + message);
        if (OnMessage) OnMessage(message);
    }

    std::shared_ptr<QuilHost> Host;
    std::shared_ptr<QuilClient> Client;
    bool IsWelcoming = true;
    std::function<void(const std::string&)> OnMessage;
    Texts Events;
};

/// Players and a master server on loopback, all on one world's clock.
class LobbyFixture : public testing::Test {
protected:
    static constexpr float Timeout = 5;

    explicit LobbyFixture(const master::Limits& limits = {}) : Network(limits) {}

    Player& Add(const std::string& id) {
        return Players.emplace_back(PeerConfig("v1", Master, std::nullopt, id));
    }

    /// A player whose host is registered.
    Player& AddHost(const std::string& id, const std::string& gameType = "any",
                    const std::string& password = "") {
        Player& player = Add(id);
        EXPECT_TRUE(Await(player.Host->RegisterOrProlongateHost({"Den", gameType, password})));
        return player;
    }

    /// A player whose client is connected.
    Player& AddGuest(const std::string& id, const std::string& hostId) {
        Player& player = Add(id);
        EXPECT_TRUE(Join(player, hostId));
        return player;
    }

    bool Join(Player& player, const std::string& hostId, const std::string& password = "") {
        const auto result =
            Await(player.Client->RequestConnectionToHost(Timeout, hostId, password));
        return result && result->IsConnected;
    }

    void Step() {
        World.Step();
        Network.Update(World->GetClock().Time);
        for (Stranger& stranger : Strangers) stranger.Update(World->GetClock().Time);
        for (IntroducedStranger& stranger : IntroducedStrangers) {
            stranger.Update(World->GetClock().Time);
        }
        for (Crowd& crowd : Crowds) crowd.Update(World->GetClock().Time);
        for (const Player& player : Players) {
            if (player.Host) player.Host->NetworkUpdate();
            if (player.Client) player.Client->NetworkUpdate();
        }
    }

    void StepSeconds(float seconds) {
        for (const float end = LocalTime::Now() + seconds; LocalTime::Now() < end;) Step();
    }

    void StepUntil(const std::function<bool()>& isDone) {
        for (const float end = LocalTime::Now() + 120; !isDone(); Step()) {
            if (LocalTime::Now() > end) throw std::runtime_error("Still waiting after two minutes");
        }
    }

    /// Lets what is under way arrive, and forgets what has happened so far.
    void Settle() {
        StepSeconds(1);
        for (Player& player : Players) player.Events.clear();
    }

    template <class T>
    std::optional<T> Await(const WaitTokenSourcePtr<T>& token) {
        const RoutineHandle wait = World.Start(token->Token().WaitHandle());
        StepUntil([&] { return wait.IsDone(); });
        return token->GetResult();
    }

    TestWorld World;
    TestNetwork Network;
    /// What new players take for the master server.
    Endpoint Master = Network.MasterEndpoint();
    std::deque<Player> Players;
    std::deque<Stranger> Strangers;
    std::deque<IntroducedStranger> IntroducedStrangers;
    std::deque<Crowd> Crowds;
};

} // namespace ovelin::test
