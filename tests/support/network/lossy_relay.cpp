#include "support/network/lossy_relay.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

#include "multiplayer/peers/contracts/requests.h"

namespace ovelin::test {
namespace {

using namespace multiplayer;

/// Peers also tell each other their own ports, by which they would get round the relay.
std::string WithInternalPort(const std::string& datagram, std::uint16_t port) {
    // The first byte tells the type of request. Only these two kinds are rewritten; other
    // datagrams pass unchanged.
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

/// The number that the variable holds, or `fallback` when it is not set.
template <class T>
T Setting(const char* variable, T fallback, T min, T max) {
    const char* text = std::getenv(variable);
    if (!text) return fallback;
    const std::string_view value(text);
    T number{};
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The end must be reached, so "0.5x" is refused. The negated comparisons also refuse NaN, for
    // which every comparison is false.
    if (error != std::errc() || end != value.data() + value.size() || !(number >= min) ||
        !(number <= max)) {
        throw std::invalid_argument(
            fmt::format("{} is not a number from {} to {}: \"{}\"", variable, min, max, value));
    }
    return number;
}

} // namespace

LossyRelay::LossyRelay(const Endpoint& master)
    : _master(master),
      _random(Setting<std::int64_t>("OVELIN_RELAY_SEED", 1, INT64_MIN, INT64_MAX)) {}

void LossyRelay::SetLoss(float share) {
    // A share of 0 ignores the variable, so tests without loss stay that way during a sweep.
    _loss = share > 0 ? Setting("OVELIN_RELAY_LOSS", share, 0.0F, 1.0F) : share;
}

void LossyRelay::Update() {
    // By index, because forwarding may add a stand-in.
    for (std::size_t i = 0; i < _standIns.size(); ++i) {
        StandIn& target = _standIns[i];
        while (const auto datagram = target.Socket.Receive()) {
            ++_seenCount;
            // A value is drawn for each datagram, even without loss, so the order of arrival
            // decides which draw it gets.
            if (_random.Value() < _loss) {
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
