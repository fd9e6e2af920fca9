#include "engine/net/udp_peer.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <utility>

#include "engine/net/enet_support.h"

namespace ovelin::engine {
namespace {

constexpr int MaxEventsPerPoll = 1024;
constexpr double PingSeconds = 0.25;

// The low four bits of an ENet datagram's first byte are the top of a connection's number: 0 with
// as few connections as here, and 15 before there is one. The values between them are free.
constexpr char FirstUnconnectedByte = 1;
constexpr char Probe = 13;
constexpr char ProbeEcho = 14;

// Messages of the transport itself begin with 0. They share the channel of the others, so that
// nothing overtakes an approval and a farewell overtakes nothing.
constexpr std::string_view GreetingPrefix("\0\1", 2);
constexpr std::string_view ApprovalPrefix("\0\2", 2);
constexpr std::string_view FarewellPrefix("\0\3", 2);

constexpr std::string_view LostReason = "connection lost";

std::string Join(std::string_view prefix, std::string_view rest) {
    return std::string(prefix).append(rest);
}

/// Whether a datagram of ENet's asks for a new place. Only such a datagram names no place.
bool IsRequestForPlace(std::string_view bytes) {
    if (bytes.size() < sizeof(enet_uint16)) return false;
    const auto header = static_cast<unsigned>(static_cast<unsigned char>(bytes[0]) << 8U |
                                              static_cast<unsigned char>(bytes[1]));
    constexpr unsigned NotThePlace =
        ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK;
    return (header & ~NotThePlace) == ENET_PROTOCOL_MAXIMUM_PEER_ID;
}

/// Whether ENet is still opening the place for the other side. That may take several resends over a
/// link that loses much.
bool IsOpening(const ENetPeer& link) {
    return link.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT ||
           link.state == ENET_PEER_STATE_CONNECTION_PENDING ||
           link.state == ENET_PEER_STATE_CONNECTION_SUCCEEDED;
}

/// Keeps ENet from giving up sooner than `KeepAlive` does. Its own check comes too late to rely on.
void SetTimeout(ENetPeer* link) {
    constexpr enet_uint32 Milliseconds = UdpPeer::TimeoutSeconds * 1000;
    enet_peer_timeout(link, ENET_PEER_TIMEOUT_LIMIT, Milliseconds, Milliseconds);
}

/// ENet doubles the wait before each resend, and looks for a resend only when the first one that it
/// set is due. Left to itself, it would take seconds to repeat a handshake that lost a datagram or
/// two, and one unlucky message could end a connection over which all the others arrive.
void LimitResendDelays(ENetPeer* link) {
    constexpr auto Least = static_cast<enet_uint32>(UdpPeer::ResendLimitSeconds * 1000);
    // Never below two round trips, so that a slow link is not flooded with what is on its way.
    const enet_uint32 limit =
        link->state == ENET_PEER_STATE_CONNECTED ? std::max(Least, 2 * link->roundTripTime) : Least;
    ENetList* sent = &link->sentReliableCommands;
    for (ENetListNode* node = enet_list_begin(sent); node != enet_list_end(sent);
         node = node->next) {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
        command.roundTripTimeout = std::min(command.roundTripTimeout, limit);
        const enet_uint32 due = command.sentTime + command.roundTripTimeout;
        if (ENET_TIME_LESS(due, link->nextTimeout)) link->nextTimeout = due;
    }
}

} // namespace

void UdpPeer::HostDeleter::operator()(ENetHost* host) const {
    enet_host_destroy(host);
}

UdpPeer::UdpPeer(Role role, const Endpoint& local, double now) : _role(role), _now(now) {
    const ENetAddress address = detail::ToEnet(local);
    _host.reset(enet_host_create(&address, MaxPlaces, 1, 0, 0));
    if (!_host) detail::FailToOpen(local, errno);
    _strangePlaces.resize(_host->peerCount);

    _local = detail::FromEnet(_host->address);
    _host->maximumPacketSize = MaxMessageSize;
    _host->maximumWaitingData = 4 * MaxMessageSize;
    // A host has no field for its owner, but its connections do.
    _host->peers[0].data = this;
    _host->intercept = [](ENetHost* host, ENetEvent*) -> int {
        return static_cast<UdpPeer*>(host->peers[0].data)
            ->TakeDatagram(
                detail::FromEnet(host->receivedAddress),
                {reinterpret_cast<const char*>(host->receivedData), host->receivedDataLength});
    };
}

UdpPeer::~UdpPeer() = default;

void UdpPeer::Poll(double now) {
    if (!_host) return;
    _now = now;
    KeepAlive();
    for (ENetPeer& link : std::span(_host->peers, _host->peerCount)) {
        if (link.state != ENET_PEER_STATE_DISCONNECTED) LimitResendDelays(&link);
    }
    ServiceEvents();
}

std::optional<IncomingMessage> UdpPeer::ReadMessage() {
    if (_incoming.empty()) return std::nullopt;
    IncomingMessage message = std::move(_incoming.front());
    _incoming.pop_front();
    return message;
}

void UdpPeer::SendUnconnected(const Endpoint& target, std::string_view bytes) {
    if (_host) detail::SendDatagram(_host->socket, target, bytes);
}

void UdpPeer::Introduce(std::span<const Endpoint> candidates, const std::string& ticket) {
    ForgetOldTickets();
    if (_tickets.size() == MaxTickets) _tickets.pop_front();
    _tickets.push_back({ticket, _now, candidates.size(), {}});
    for (const Endpoint& candidate : candidates) SendUnconnected(candidate, Probe + ticket);
}

void UdpPeer::Forget(const std::string& ticket) {
    std::erase_if(_tickets, [&](const Ticket& known) { return known.Text == ticket; });
}

std::optional<ConnectionId> UdpPeer::Connect(const Endpoint& server, std::string greeting) {
    const ENetAddress address = detail::ToEnet(server);
    ENetPeer* link = _host ? enet_host_connect(_host.get(), &address, 1, 0) : nullptr;
    if (!link) return std::nullopt;
    return Add(link, Stage::Dialling, std::move(greeting));
}

bool UdpPeer::Approve(ConnectionId id) {
    const auto found = _connections.find(id);
    if (found == _connections.end()) return false;
    found->second.Progress = Stage::Approved;
    SendPacket(found->second.Link, ApprovalPrefix);
    return true;
}

void UdpPeer::Disconnect(ConnectionId id, std::string_view reason) {
    const auto removed = _connections.extract(id);
    if (!removed) return;
    SendPacket(removed.mapped().Link, Join(FarewellPrefix, reason));
    enet_peer_disconnect_later(removed.mapped().Link, 0);
}

void UdpPeer::Send(ConnectionId id, std::string_view bytes) {
    if (bytes.empty() || bytes.front() == 0 || bytes.size() > MaxMessageSize) {
        throw std::invalid_argument("The message is empty, too long or begins with 0");
    }
    const auto found = _connections.find(id);
    if (found != _connections.end()) SendPacket(found->second.Link, bytes);
}

void UdpPeer::Shutdown(std::string_view reason) {
    // Not ENet's own disconnection, on which the other side throws away what it has not yet read.
    for (const auto& [id, connection] : _connections) {
        SendPacket(connection.Link, Join(FarewellPrefix, reason));
    }
    _connections.clear();
    _incoming.clear();
    _host.reset();
}

void UdpPeer::SetLibraryTime() const {
    // ENet has one clock for the whole process, and takes the time 0 to mean "never".
    enet_time_set(static_cast<enet_uint32>(static_cast<std::uint64_t>(_now * 1000) + 1));
}

void UdpPeer::KeepAlive() {
    if (_now - _lastPingTime < PingSeconds) return;
    _lastPingTime = _now;

    for (auto next = _connections.begin(); next != _connections.end();) {
        const auto current = next++;
        Connection& connection = current->second;
        const bool hasAcknowledged =
            std::exchange(connection.LastAcknowledgement, connection.Link->lastReceiveTime) !=
            connection.Link->lastReceiveTime;
        if (hasAcknowledged && connection.Progress == Stage::Approved)
            connection.LastSignOfLife = _now;

        const double limit =
            connection.Progress == Stage::AwaitingGreeting ? GreetingSeconds : TimeoutSeconds;
        if (_now - connection.LastSignOfLife > limit) {
            OnEnded(current, LostReason);
        } else {
            // ENet pings only an idle connection. A ping at every round, whatever else is sent,
            // keeps the other side's acknowledgements, the signs of life above, coming.
            enet_peer_ping(connection.Link);
        }
    }
    EndStrangePlaces();
    ForgetOldTickets();
}

void UdpPeer::EndStrangePlaces() {
    for (std::size_t i = 0; i < _strangePlaces.size(); ++i) {
        ENetPeer& link = _host->peers[i];
        StrangePlace& place = _strangePlaces[i];
        if (link.state == ENET_PEER_STATE_DISCONNECTED || Find(&link) != _connections.end()) {
            place = {};
        } else if (place.Since < 0 || place.Session != link.connectID) {
            place = {link.connectID, _now};
        } else if (_now - place.Since > (IsOpening(link) ? TimeoutSeconds : GreetingSeconds)) {
            // Nobody here knows of it, so nobody is told.
            enet_peer_reset(&link);
            place = {};
        }
    }
}

void UdpPeer::ForgetOldTickets() {
    while (!_tickets.empty() && _now - _tickets.front().Time > TicketSeconds) _tickets.pop_front();
}

void UdpPeer::ServiceEvents() {
    for (int i = 0; i < MaxEventsPerPoll; ++i) {
        SetLibraryTime();
        ENetEvent event{};
        const int result = enet_host_service(_host.get(), &event, 0);
        if (result == 0) break;
        // A failure concerns one datagram, such as an overlong one.
        if (result < 0) continue;

        const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet,
                                                                        enet_packet_destroy);
        const auto connection = Find(event.peer);
        if (event.type == ENET_EVENT_TYPE_CONNECT) OnLinked(event.peer);
        else if (connection == _connections.end()) continue;
        else if (!packet) OnEnded(connection, LostReason);
        else OnPacket(connection, {reinterpret_cast<char*>(packet->data), packet->dataLength});
    }
}

bool UdpPeer::TakeDatagram(const Endpoint& sender, std::string_view bytes) {
    if (!bytes.empty() && bytes.front() >= FirstUnconnectedByte && bytes.front() <= ProbeEcho) {
        TakeUnconnected(sender, bytes);
        return true;
    }
    // The rest is ENet's, which would give a place to whoever asks while it has one.
    return IsRequestForPlace(bytes) && !AdmitsRequestFrom(sender);
}

void UdpPeer::TakeUnconnected(const Endpoint& sender, std::string_view bytes) {
    if (bytes.front() < Probe) {
        _incoming.push_back({IncomingMessageType::UnconnectedData, sender, std::string(bytes)});
        return;
    }

    const std::string_view text = bytes.substr(1);
    const auto ticket =
        std::ranges::find_if(_tickets, [&](const Ticket& known) { return known.Text == text; });
    if (ticket == _tickets.end() || _now - ticket->Time > TicketSeconds) return;
    std::vector<Endpoint>& holders = ticket->Holders;
    if (holders.size() < ticket->CandidateCount && std::ranges::count(holders, sender) == 0) {
        holders.push_back(sender);
    }
    // This side's own probe may have come before the other router was open to it.
    if (bytes.front() == Probe) SendUnconnected(sender, ProbeEcho + ticket->Text);
    _incoming.push_back({IncomingMessageType::NatIntroductionSuccess, sender, ticket->Text});
}

bool UdpPeer::AdmitsRequestFrom(const Endpoint& sender) {
    // A client dials, and is dialled by nobody.
    if (_role == Role::Client) return false;

    const std::vector<IdlePlace> idle = IdlePlaces();
    const auto countAt = [&](IpAddress address) {
        return static_cast<std::size_t>(std::ranges::count(idle, address, &IdlePlace::Address));
    };
    const std::size_t atAddress = countAt(sender.Address);
    if (atAddress >= MaxIdlePlacesPerAddress) return false;
    if (idle.size() < MaxStrangerPlaces) return true;
    if (!IsIntroduced(sender, idle)) return false;

    const bool isFull = std::ranges::none_of(
        std::span(_host->peers, _host->peerCount),
        [](const ENetPeer& link) { return link.state == ENET_PEER_STATE_DISCONNECTED; });
    if (!isFull) return true;
    // The oldest place of an address that holds the most, if that is more than the sender's.
    const IdlePlace* crowded = nullptr;
    for (const IdlePlace& place : idle) {
        if (!crowded || countAt(place.Address) > countAt(crowded->Address) ||
            (countAt(place.Address) == countAt(crowded->Address) && place.Since < crowded->Since)) {
            crowded = &place;
        }
    }
    if (!crowded || countAt(crowded->Address) <= atAddress) return false;
    EndIdlePlace(crowded->Index);
    return true;
}

std::vector<UdpPeer::IdlePlace> UdpPeer::IdlePlaces() const {
    std::vector<IdlePlace> idle;
    for (std::size_t i = 0; i < _strangePlaces.size(); ++i) {
        const ENetPeer& link = _host->peers[i];
        if (link.state == ENET_PEER_STATE_DISCONNECTED) continue;
        const auto connection = Find(&link);
        const StrangePlace& place = _strangePlaces[i];
        double since = place.Since >= 0 && place.Session == link.connectID ? place.Since : _now;
        if (connection != _connections.end()) {
            if (connection->second.Progress != Stage::AwaitingGreeting) continue;
            since = connection->second.LastSignOfLife;
        }
        const Endpoint remote = detail::FromEnet(link.address);
        idle.push_back({i, remote.Address, remote, since});
    }
    return idle;
}

void UdpPeer::EndIdlePlace(std::size_t index) {
    ENetPeer* link = &_host->peers[index];
    if (const auto connection = Find(link); connection != _connections.end()) {
        // Nobody above was told of a connection that has not greeted.
        _connections.erase(connection);
    }
    enet_peer_reset(link);
    _strangePlaces[index] = {};
}

bool UdpPeer::IsIntroduced(const Endpoint& sender, std::span<const IdlePlace> idle) const {
    // A ticket opens one place at a time, from whichever endpoint it was heard from.
    return std::ranges::any_of(_tickets, [&](const Ticket& ticket) {
        return _now - ticket.Time <= TicketSeconds &&
               std::ranges::count(ticket.Holders, sender) > 0 &&
               std::ranges::none_of(idle, [&](const IdlePlace& place) {
                   return std::ranges::count(ticket.Holders, place.Remote) > 0;
               });
    });
}

void UdpPeer::OnLinked(ENetPeer* link) {
    const auto known = Find(link);
    if (known != _connections.end()) {
        known->second.Progress = Stage::AwaitingApproval;
        SendPacket(link, Join(GreetingPrefix, known->second.Greeting));
    } else if (_role == Role::Server) {
        const ConnectionId id = Add(link, Stage::AwaitingGreeting, "");
        // Whatever the time that it took to open, a place that never greets lasts no longer than
        // one that is never opened.
        const StrangePlace& place = _strangePlaces[static_cast<std::size_t>(link - _host->peers)];
        if (place.Since >= 0 && place.Session == link->connectID) {
            _connections.at(id).LastSignOfLife =
                std::min(place.Since + TimeoutSeconds - GreetingSeconds, _now);
        }
    } else {
        enet_peer_disconnect_now(link, 0);
    }
}

void UdpPeer::OnPacket(Connections::iterator connection, std::string_view bytes) {
    Stage& stage = connection->second.Progress;
    if (bytes.starts_with(FarewellPrefix)) {
        OnEnded(connection, bytes.substr(FarewellPrefix.size()));
    } else if (stage == Stage::Approved && !bytes.empty() && bytes.front() != 0) {
        Report(IncomingMessageType::Data, connection, bytes);
    } else if (stage == Stage::AwaitingGreeting && bytes.starts_with(GreetingPrefix)) {
        stage = Stage::AwaitingApproval;
        Report(IncomingMessageType::ConnectionApproval, connection,
               bytes.substr(GreetingPrefix.size()));
    } else if (stage == Stage::AwaitingApproval && _role == Role::Client &&
               bytes == ApprovalPrefix) {
        stage = Stage::Approved;
        Report(IncomingMessageType::StatusChanged, connection, "");
    } else {
        Report(IncomingMessageType::WarningMessage, connection, "A message came out of turn");
    }
}

void UdpPeer::OnEnded(Connections::iterator connection, std::string_view reason) {
    Report(IncomingMessageType::StatusChanged, connection, reason, ConnectionStatus::Disconnected);
    SetLibraryTime();
    enet_peer_disconnect_now(connection->second.Link, 0);
    _connections.erase(connection);
}

ConnectionId UdpPeer::Add(ENetPeer* link, Stage stage, std::string greeting) {
    SetTimeout(link);
    const ConnectionId id{++_lastConnectionId};
    _connections[id] = {link, detail::FromEnet(link->address), stage, _now, std::move(greeting)};
    return id;
}

UdpPeer::Connections::iterator UdpPeer::Find(const ENetPeer* link) {
    return std::ranges::find_if(_connections,
                                [link](const auto& entry) { return entry.second.Link == link; });
}

UdpPeer::Connections::const_iterator UdpPeer::Find(const ENetPeer* link) const {
    return std::ranges::find_if(_connections,
                                [link](const auto& entry) { return entry.second.Link == link; });
}

void UdpPeer::SendPacket(ENetPeer* link, std::string_view bytes) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (!packet) throw std::bad_alloc();
    if (enet_peer_send(link, 0, packet) != 0) enet_packet_destroy(packet);
    SetLibraryTime();
    enet_host_flush(_host.get());
}

void UdpPeer::Report(IncomingMessageType type, Connections::iterator connection,
                     std::string_view bytes, ConnectionStatus status) {
    _incoming.push_back(
        {type, connection->second.Remote, std::string(bytes), connection->first, status});
}

} // namespace ovelin::engine
