#include "support/network/stranger.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <enet/enet.h>
#include <fmt/core.h>

#include "multiplayer/peers/contracts/requests.h"
#include "multiplayer/peers/contracts/responses.h"

namespace ovelin::test {
namespace {

ENetAddress ToEnet(const Endpoint& endpoint) {
    return {ENET_HOST_TO_NET_32(endpoint.Address.Bits), endpoint.Port};
}

/// Asks for a place, and asks again soon for one that is not given.
void Dial(ENetHost* port, const Endpoint& target) {
    constexpr enet_uint32 PatienceMilliseconds = 1000;
    const ENetAddress address = ToEnet(target);
    if (ENetPeer* peer = enet_host_connect(port, &address, 1, 0)) {
        enet_peer_timeout(peer, 0, PatienceMilliseconds, PatienceMilliseconds);
    }
}

} // namespace

void PortDeleter::operator()(ENetHost* host) const {
    enet_host_destroy(host);
}

Stranger::Stranger(IpAddress address, const Endpoint& target, std::size_t portCount,
                   std::size_t placesPerPort, bool isAnswering)
    : _target(target), _isAnswering(isAnswering) {
    const ENetAddress local = ToEnet({address, 0});
    for (std::size_t i = 0; i < portCount; ++i) {
        ENetHost* host = enet_host_create(&local, placesPerPort, 1, 0, 0);
        if (!host) throw std::runtime_error("The stranger has no port");
        _ports.emplace_back(host);
        for (std::size_t j = 0; j < placesPerPort; ++j) Dial(host, target);
    }
}

Stranger::~Stranger() = default;

void Stranger::Update(double now) {
    for (const auto& port : _ports) {
        enet_time_set(static_cast<enet_uint32>(now * 1000) + 1);
        if (!_isAnswering) {
            if (!_hasAsked) enet_host_flush(port.get());
            continue;
        }
        ENetEvent event{};
        while (enet_host_service(port.get(), &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                _givenTimes[event.peer] = now;
            } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                if (const auto given = _givenTimes.extract(event.peer)) {
                    ++_endedCount;
                    _longestHeld = std::max(_longestHeld, now - given.mapped());
                }
                Dial(port.get(), _target);
            } else if (event.packet) {
                enet_packet_destroy(event.packet);
            }
        }
    }
    _hasAsked = true;
    _mostHeld = std::max(_mostHeld, HeldCount());
}

std::size_t Stranger::HeldCount() const {
    std::size_t count = 0;
    for (const auto& port : _ports) {
        for (std::size_t i = 0; i < port->peerCount; ++i) {
            count += port->peers[i].state == ENET_PEER_STATE_CONNECTED ? 1 : 0;
        }
    }
    return count;
}

IntroducedStranger::IntroducedStranger(IpAddress address, const Endpoint& master,
                                       std::string hostId, double asksPerSecond)
    : _address(address),
      _master(master),
      _hostId(std::move(hostId)),
      _period(1 / asksPerSecond),
      _socket({address, 0}) {}

IntroducedStranger::~IntroducedStranger() = default;

void IntroducedStranger::Update(double now) {
    using namespace multiplayer;
    if (_nextAskTime < 0) _nextAskTime = now;
    for (; _nextAskTime <= now; _nextAskTime += _period) {
        const std::string id = fmt::format("mallory{}", _askCount++);
        _socket.Send(_master, ToDatagram(ConnectionRequest{0, _hostId, id, _hostId, "",
                                                           _address.ToString(), 1}));
    }
    enet_time_set(static_cast<enet_uint32>(now * 1000) + 1);
    for (Attempt& attempt : _attempts) {
        if (!std::exchange(attempt.HasProbed, true)) {
            const ENetAddress remote = ToEnet(attempt.Target);
            const ENetBuffer buffer{attempt.Probe.data(), attempt.Probe.size()};
            enet_socket_send(attempt.Host->socket, &remote, &buffer, 1);
        } else if (!std::exchange(attempt.HasDialled, true)) {
            Dial(attempt.Host.get(), attempt.Target);
        }
        ENetEvent event{};
        while (enet_host_service(attempt.Host.get(), &event, 0) > 0) {
            if (event.packet) enet_packet_destroy(event.packet);
        }
    }
    // Its ports probe from the next frame, once the host has read its own introduction.
    while (const auto datagram = _socket.Receive()) {
        if (TypeOfDatagram(datagram->Bytes) != RequestType::Introduction) continue;
        const auto introduction = FromDatagram<Introduction>(datagram->Bytes);
        const Endpoint target{IpAddress::Parse(introduction.ExternalIp).value_or(IpAddress{}),
                              introduction.ExternalPort};
        const ENetAddress local = ToEnet({_address, 0});
        ++_ticketCount;
        for (int i = 0; i < 2; ++i) {
            ENetHost* host = enet_host_create(&local, 1, 1, 0, 0);
            if (!host) throw std::runtime_error("The stranger has no port");
            _attempts.push_back({Port(host), target, '\15' + introduction.Ticket});
        }
    }
    _mostHeld = std::max(_mostHeld, HeldCount());
    // A ticket is good for one place: what has ended is done with.
    std::erase_if(_attempts, [](const Attempt& attempt) {
        return attempt.HasDialled && attempt.Host->peers[0].state == ENET_PEER_STATE_DISCONNECTED;
    });
}

std::size_t IntroducedStranger::HeldCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(_attempts, [](const Attempt& attempt) {
        return attempt.Host->peers[0].state == ENET_PEER_STATE_CONNECTED;
    }));
}

} // namespace ovelin::test
