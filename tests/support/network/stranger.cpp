#include "support/network/stranger.h"

#include <algorithm>
#include <stdexcept>

#include <enet/enet.h>

namespace ovelin::test {
namespace {

ENetAddress ToEnet(const Endpoint& endpoint) {
    return {ENET_HOST_TO_NET_32(endpoint.Address.Bits), endpoint.Port};
}

} // namespace

void Stranger::HostDeleter::operator()(ENetHost* host) const {
    enet_host_destroy(host);
}

Stranger::Stranger(IpAddress address, const Endpoint& target, std::size_t portCount,
                   std::size_t placesPerPort)
    : _target(target) {
    const ENetAddress local = ToEnet({address, 0});
    const ENetAddress remote = ToEnet(target);
    for (std::size_t i = 0; i < portCount; ++i) {
        ENetHost* host = enet_host_create(&local, placesPerPort, 1, 0, 0);
        if (!host) throw std::runtime_error("The stranger has no port");
        _ports.emplace_back(host);
        for (std::size_t j = 0; j < placesPerPort; ++j) enet_host_connect(host, &remote, 1, 0);
    }
}

Stranger::~Stranger() = default;

void Stranger::Update(double now) {
    const ENetAddress remote = ToEnet(_target);
    for (const auto& port : _ports) {
        enet_time_set(static_cast<enet_uint32>(now * 1000) + 1);
        ENetEvent event{};
        while (enet_host_service(port.get(), &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                _givenTimes[event.peer] = now;
            } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                if (const auto given = _givenTimes.extract(event.peer)) {
                    ++_endedCount;
                    _longestHeld = std::max(_longestHeld, now - given.mapped());
                }
                enet_host_connect(port.get(), &remote, 1, 0);
            } else if (event.packet) {
                enet_packet_destroy(event.packet);
            }
        }
    }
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

} // namespace ovelin::test
