#include "support/network/lossy_relay.h"

#include <algorithm>

#include "multiplayer/peers/contracts/requests.h"

namespace ovelin::test {
namespace {

using namespace multiplayer;

/// Peers also tell each other their own ports, by which they would get round the relay.
std::string WithInternalPort(const std::string& datagram, std::uint16_t port) {
    if (datagram.starts_with(static_cast<char>(RequestType::RegisterHost))) {
        auto request = FromDatagram<HostRegistrationRequest>(datagram);
        request.InternalPort = port;
        return ToDatagram(request);
    }
    if (datagram.starts_with(static_cast<char>(RequestType::ConnectToHost))) {
        auto request = FromDatagram<ConnectionRequest>(datagram);
        request.ClientInternalPort = port;
        return ToDatagram(request);
    }
    return datagram;
}

} // namespace

void LossyRelay::Update() {
    // By index, because forwarding may add a stand-in.
    for (std::size_t i = 0; i < _standIns.size(); ++i) {
        StandIn& target = _standIns[i];
        while (const auto datagram = target.Socket.Receive()) {
            if (_random.Value() < Loss) {
                ++_droppedCount;
                continue;
            }
            UdpSocket& source = SocketFor(datagram->Sender);
            const std::uint16_t port = source.LocalEndpoint().Port;
            source.Send(target.Real, target.Real == _master
                                         ? WithInternalPort(datagram->Bytes, port)
                                         : datagram->Bytes);
        }
    }
}

UdpSocket& LossyRelay::SocketFor(const Endpoint& real) {
    const auto found = std::ranges::find(_standIns, real, &StandIn::Real);
    return found != _standIns.end() ? found->Socket : _standIns.emplace_back(real).Socket;
}

} // namespace ovelin::test
