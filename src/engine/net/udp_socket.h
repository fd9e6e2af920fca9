#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/endpoint.h"

namespace ovelin::engine {

struct Datagram {
    Endpoint Sender;
    std::string Bytes;
};

/// A bound port that sends and receives plain datagrams.
class UdpSocket {
public:
    /// Throws a `NetworkError` when the port cannot be opened.
    explicit UdpSocket(const Endpoint& local);
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket();

    const Endpoint& LocalEndpoint() const { return _local; }

    void Send(const Endpoint& target, std::string_view bytes);
    /// The next datagram that has arrived. It never waits. One over 4 KiB is received as empty.
    std::optional<Datagram> Receive();
    /// Blocks until a datagram has arrived, a signal has come or `limit` has passed.
    void WaitForDatagram(std::chrono::milliseconds limit);

private:
    int _socket;
    Endpoint _local;
};

} // namespace ovelin::engine
