#pragma once

#include <chrono>
#include <cstddef>
#include <random>
#include <string_view>

#include "engine/net/udp_socket.h"
#include "master/server/address_book.h"
#include "master/server/asker_book.h"
#include "master/server/host_registry.h"
#include "master/server/limits.h"
#include "master/server/refusals.h"

namespace ovelin::master {

/// The master server: it lists hosts and introduces clients to them. It drops what it cannot
/// understand without a word, since a damaged request may hold a password, and what an address asks
/// beyond its limits, since the network may be hostile.
class Server {
public:
    /// Small enough to cross any network in one piece.
    static constexpr std::size_t MaxAnswerSize = 1200;

    /// Throws a `NetworkError` when the port cannot be opened. The byte burst of the limits must
    /// hold at least one answer.
    explicit Server(const Endpoint& local, const Limits& limits = {});

    const Endpoint& LocalEndpoint() const { return _socket.LocalEndpoint(); }
    /// All since the start.
    const Refusals& Refused() const { return _refused; }
    std::size_t RememberedAddressCount() const { return _addresses.Size(); }
    /// Pairs of a host's address and an address that asks to join it.
    std::size_t RememberedAskerCount() const { return _askers.Size(); }

    /// Answers the requests that have arrived, without waiting. `now` is in seconds, and never
    /// goes back.
    void Serve(double now);
    void WaitForRequest(std::chrono::milliseconds limit) { _socket.WaitForDatagram(limit); }

private:
    void Handle(const Datagram& datagram, double now);
    /// False when the address has spent its bytes.
    bool Send(const Endpoint& target, std::string_view bytes, double now);
    void Register(const multiplayer::HostRegistrationRequest& request, const Endpoint& sender,
                  TokenBucket& renewals, double now);
    void List(const multiplayer::HostListRequest& request, const Endpoint& sender, double now);
    void Connect(const multiplayer::ConnectionRequest& request, const Endpoint& sender, double now);
    void Introduce(const Registration& host, const multiplayer::ConnectionRequest& client,
                   const Endpoint& sender, double now);

    Limits _limits;
    UdpSocket _socket;
    HostRegistry _registry;
    AddressBook _addresses;
    AskerBook _askers;
    Refusals _refused;
    std::random_device _entropy;
};

} // namespace ovelin::master
