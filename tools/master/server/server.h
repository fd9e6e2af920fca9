#pragma once

#include <chrono>
#include <cstddef>
#include <random>

#include "engine/net/udp_socket.h"
#include "master/server/host_registry.h"

namespace ovelin::master {

/// The master server: it lists hosts and introduces clients to them. It drops what it cannot
/// understand without a word, since a damaged request may hold a password.
class Server {
public:
    /// Small enough to cross any network in one piece.
    static constexpr std::size_t MaxAnswerSize = 1200;

    /// Throws a `NetworkError` when the port cannot be opened.
    explicit Server(const Endpoint& local) : _socket(local) {}

    const Endpoint& LocalEndpoint() const { return _socket.LocalEndpoint(); }

    /// Answers the requests that have arrived, without waiting. `now` is in seconds.
    void Serve(double now);
    void WaitForRequest(std::chrono::milliseconds limit) { _socket.WaitForDatagram(limit); }

private:
    void Handle(const Datagram& datagram, double now);
    void Register(const multiplayer::HostRegistrationRequest& request, const Endpoint& sender,
                  double now);
    void List(const multiplayer::HostListRequest& request, const Endpoint& sender);
    void Connect(const multiplayer::ConnectionRequest& request, const Endpoint& sender);
    void Introduce(const Registration& host, const multiplayer::ConnectionRequest& client,
                   const Endpoint& sender);

    UdpSocket _socket;
    HostRegistry _registry;
    std::random_device _entropy;
};

} // namespace ovelin::master
