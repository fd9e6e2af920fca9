#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/net/incoming_message.h"

struct _ENetHost;
struct _ENetPeer;

namespace ovelin::engine {

/// One UDP port that carries both reliable ordered connections and unconnected datagrams.
///
/// It knows the time only from `Poll`, so its resending and time-outs follow the game's clock.
/// Whatever names a connection that has ended does nothing. For the main thread only.
class UdpPeer {
public:
    enum class Role { Client, Server };

    /// A connection that is silent, or not approved, for this many seconds ends.
    static constexpr int TimeoutSeconds = 10;
    static constexpr std::size_t MaxMessageSize = 256 * 1024;

    /// Throws a `NetworkError` when the port cannot be opened.
    UdpPeer(Role role, const Endpoint& local, double now);
    UdpPeer(const UdpPeer&) = delete;
    UdpPeer& operator=(const UdpPeer&) = delete;
    ~UdpPeer();

    const Endpoint& LocalEndpoint() const { return _local; }

    /// Takes in what has arrived and resends what was lost. It never waits.
    void Poll(double now);
    /// The next message that `Poll` took in.
    std::optional<IncomingMessage> ReadMessage();

    /// The first byte must be from 1 to 12: that tells it from the port's other traffic.
    void SendUnconnected(const Endpoint& target, std::string_view bytes);

    /// Probes the places where another peer may be, which opens this side's router to it. When that
    /// peer does the same with the same ticket, both get `NatIntroductionSuccess`.
    void Introduce(std::span<const Endpoint> candidates, const std::string& ticket);

    /// Asks a server for a connection; a `StatusChanged` tells the outcome.
    /// Gives nothing when there is no room for another connection.
    std::optional<ConnectionId> Connect(const Endpoint& server, std::string greeting);
    /// Accepts a `ConnectionApproval`. False when the other side has given up meanwhile.
    bool Approve(ConnectionId id);
    /// Refuses or ends a connection. Only the other side gets a `StatusChanged`.
    void Disconnect(ConnectionId id, std::string_view reason);

    /// Sends reliably and in order. The message must fit `MaxMessageSize` and not begin with 0.
    void Send(ConnectionId id, std::string_view bytes);

    /// Says farewell once on every connection, closes the port and drops what was not read.
    void Shutdown(std::string_view reason);

private:
    enum class Stage { Dialling, AwaitingGreeting, AwaitingApproval, Approved };

    struct Connection {
        _ENetPeer* Link;
        Endpoint Remote;
        Stage Progress;
        /// Until the connection is approved, the time it began.
        double LastSignOfLife;
        std::string Greeting;
        /// On ENet's clock.
        std::uint32_t LastAcknowledgement = 0;
    };
    using Connections = std::map<ConnectionId, Connection>;

    struct HostDeleter {
        void operator()(_ENetHost* host) const;
    };

    void SetLibraryTime() const;
    void KeepAlive();
    void ServiceEvents();
    bool TakeUnconnected(const Endpoint& sender, std::string_view bytes);
    void OnLinked(_ENetPeer* link);
    void OnPacket(Connections::iterator connection, std::string_view bytes);
    void OnEnded(Connections::iterator connection, std::string_view reason);

    ConnectionId Add(_ENetPeer* link, Stage stage, std::string greeting);
    Connections::iterator Find(const _ENetPeer* link);
    void SendPacket(_ENetPeer* link, std::string_view bytes);
    void Report(IncomingMessageType type, Connections::iterator connection, std::string_view bytes,
                ConnectionStatus status = ConnectionStatus::Connected);

    Role _role;
    double _now;
    double _lastPingTime = 0;
    std::unique_ptr<_ENetHost, HostDeleter> _host;
    Endpoint _local;
    Connections _connections;
    std::uint64_t _lastConnectionId = 0;
    std::deque<std::string> _tickets;
    std::deque<IncomingMessage> _incoming;
};

} // namespace ovelin::engine
