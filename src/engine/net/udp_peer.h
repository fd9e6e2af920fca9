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
#include <vector>

#include "engine/net/incoming_message.h"

struct _ENetHost;
struct _ENetPeer;

namespace ovelin::engine {

/// One UDP port that carries both reliable ordered connections and unconnected datagrams.
///
/// It knows the time only from `Poll`, so its resending and time-outs follow the game's clock.
/// Whatever names a connection that has ended does nothing. For the main thread only.
///
/// The port has a fixed number of places, and anyone who learns its endpoint may ask for one, so a
/// place that holds no player is soon given back. A place holds a player once that side has
/// greeted, and for a client also while it dials. A connection that has not greeted, or that this
/// side has left, ends after `GreetingSeconds`, and a place ends at the latest `TimeoutSeconds`
/// after it was asked for. One address may hold `MaxIdlePlacesPerAddress` places that hold no
/// player. A stranger is given a place while all addresses hold fewer than `MaxStrangerPlaces`. An
/// introduced peer, one that proved with a probe or its echo that it holds a ticket of this side,
/// is given one for each ticket beyond that; when every place is taken, the address that holds the
/// most places without a player, if that is more than the peer's, gives up its oldest.
class UdpPeer {
public:
    enum class Role { Client, Server };

    /// A connection that is silent, or not approved, for this many seconds ends.
    static constexpr int TimeoutSeconds = 10;
    /// A connection that has not greeted ends after this long: well above what it takes to greet
    /// over a slow link that loses a datagram or three.
    static constexpr double GreetingSeconds = 5;
    /// How long a ticket of `Introduce` is known: long enough for the other side to probe and
    /// greet over a slow link, whatever else comes in meanwhile.
    static constexpr double TicketSeconds = 10;
    /// The longest that what was sent reliably waits to be sent again, or on a connection twice its
    /// round trip where that is longer.
    static constexpr double ResendLimitSeconds = 0.5;
    static constexpr std::size_t MaxPlaces = 32;
    /// Introduced or not. Players behind one router who join at the same moment are given theirs in
    /// turn, as ENet asks again soon.
    static constexpr std::size_t MaxIdlePlacesPerAddress = 2;
    static constexpr std::size_t MaxStrangerPlaces = MaxPlaces / 2;
    /// The tickets known at once; the oldest makes room, unless the caller makes it first.
    static constexpr std::size_t MaxTickets = 1024;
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
    /// peer does the same with the same ticket, both get `NatIntroductionSuccess`. The endpoint
    /// that it is heard from counts as introduced for as long as the ticket is known.
    void Introduce(std::span<const Endpoint> candidates, const std::string& ticket);
    /// Forgets a ticket of `Introduce` before its time.
    void Forget(const std::string& ticket);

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

    struct Ticket {
        std::string Text;
        double Time;
        /// How many places the other side was told of.
        std::size_t CandidateCount;
        /// Where it has been heard from with the ticket: no more than those.
        std::vector<Endpoint> Holders;
    };

    /// A place that holds no player, by its index among ENet's.
    struct IdlePlace {
        std::size_t Index;
        IpAddress Address;
        Endpoint Remote;
        double Since;
    };

    /// A place of ENet's that no connection here stands for: one being opened, or one that this
    /// side has left.
    struct StrangePlace {
        std::uint32_t Session = 0;
        /// Since when; below zero for a place that is not strange.
        double Since = -1;
    };

    void SetLibraryTime() const;
    void KeepAlive();
    void ServiceEvents();
    bool TakeDatagram(const Endpoint& sender, std::string_view bytes);
    void TakeUnconnected(const Endpoint& sender, std::string_view bytes);
    /// May end a place of somebody else's, to make room for an introduced peer.
    bool AdmitsRequestFrom(const Endpoint& sender);
    std::vector<IdlePlace> IdlePlaces() const;
    void EndIdlePlace(std::size_t index);
    bool IsIntroduced(const Endpoint& sender, std::span<const IdlePlace> idle) const;
    void EndStrangePlaces();
    void ForgetOldTickets();
    void OnLinked(_ENetPeer* link);
    void OnPacket(Connections::iterator connection, std::string_view bytes);
    void OnEnded(Connections::iterator connection, std::string_view reason);

    ConnectionId Add(_ENetPeer* link, Stage stage, std::string greeting);
    Connections::iterator Find(const _ENetPeer* link);
    Connections::const_iterator Find(const _ENetPeer* link) const;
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
    std::deque<Ticket> _tickets;
    /// One for each of ENet's places, in its order.
    std::vector<StrangePlace> _strangePlaces;
    std::deque<IncomingMessage> _incoming;
};

} // namespace ovelin::engine
