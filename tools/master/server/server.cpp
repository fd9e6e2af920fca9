#include "master/server/server.h"

#include <fmt/core.h>

#include "engine/core/error.h"
#include "multiplayer/peers/tools/validate.h"

namespace ovelin::master {

using namespace multiplayer;

namespace {

/// A flood must not keep the caller from its clock and its signals.
constexpr int MaxRequestsPerCall = 256;

bool Fits(std::string_view text, int maxLength) {
    return CutToLength(text, maxLength) == text;
}

bool IsName(std::string_view text, int maxLength) {
    return !text.empty() && Fits(text, maxLength);
}

bool IsValid(const HostRegistrationRequest& request) {
    return IsName(request.HostId, MaxPeerIdLength) && IpAddress::Parse(request.InternalIp) &&
           IsName(request.GameVersion, MaxGameVersionLength) &&
           IsName(request.LobbyName, MaxLobbyNameLength) &&
           IsName(request.GameType, MaxGameTypeLength) && Fits(request.Password, MaxPasswordLength);
}

bool IsValid(const ConnectionRequest& request) {
    return IsName(request.ClientId, MaxPeerIdLength) && Fits(request.Token, MaxPeerIdLength) &&
           IpAddress::Parse(request.ClientInternalIp);
}

} // namespace

void Server::Serve(double now) {
    _registry.DropLapsed(now);
    for (int i = 0; i < MaxRequestsPerCall; ++i) {
        const auto datagram = _socket.Receive();
        if (!datagram) break;
        try {
            Handle(*datagram, now);
        } catch (const DataError&) {
            continue;
        }
    }
}

void Server::Handle(const Datagram& datagram, double now) {
    const auto& [sender, bytes] = datagram;
    switch (TypeOfDatagram(bytes)) {
        case RequestType::RegisterHost:
            Register(FromDatagram<HostRegistrationRequest>(bytes), sender, now);
            break;
        case RequestType::UnregisterHost:
            _registry.Unregister(FromDatagram<HostUnregistrationRequest>(bytes).HostId, sender);
            break;
        case RequestType::HostList: List(FromDatagram<HostListRequest>(bytes), sender); break;
        case RequestType::ConnectToHost:
            Connect(FromDatagram<ConnectionRequest>(bytes), sender);
            break;
        default: break;
    }
}

void Server::Register(const HostRegistrationRequest& request, const Endpoint& sender, double now) {
    if (IsValid(request) && _registry.Register({request, sender, now})) {
        _socket.Send(sender, ToDatagram(HostRegistrationResponse{request.RequestId}));
    }
}

void Server::List(const HostListRequest& request, const Endpoint& sender) {
    HostListResponse piece{.RequestId = request.RequestId};
    for (const auto& host : _registry.List(request.GameVersion, request.GameTypeFilter)) {
        piece.Hosts.push_back(host);
        if (ToDatagram(piece).size() <= MaxAnswerSize) continue;
        piece.Hosts.pop_back();
        _socket.Send(sender, ToDatagram(piece));
        piece.Hosts = {host};
    }
    _socket.Send(sender, ToDatagram(piece));
}

void Server::Connect(const ConnectionRequest& request, const Endpoint& sender) {
    if (!IsValid(request)) return;

    using Error = ConnectToHostResponse::Error;
    const Registration* found = _registry.Find(request.HostId);
    Error error = Error::NoError;
    if (!found) {
        error = Error::HostNotFound;
    } else if (!found->Host.Password.empty() && found->Host.Password != request.Password) {
        error = Error::IncorrectPassword;
    }
    _socket.Send(sender, ToDatagram(ConnectToHostResponse{error, request.RequestId}));
    if (error == Error::NoError) Introduce(*found, request, sender);
}

void Server::Introduce(const Registration& host, const ConnectionRequest& client,
                       const Endpoint& sender) {
    const std::string ticket =
        fmt::format("{:08x}{:08x}{:08x}{:08x}", _entropy(), _entropy(), _entropy(), _entropy());
    const Introduction ofClient{
        .PeerId = client.ClientId,
        .Token = client.Token,
        .Ticket = ticket,
        .ExternalIp = sender.Address.ToString(),
        .ExternalPort = sender.Port,
        .InternalIp = client.ClientInternalIp,
        .InternalPort = client.ClientInternalPort,
    };
    const Introduction ofHost{
        .PeerId = host.Host.HostId,
        .Token = client.Token,
        .Ticket = ticket,
        .ExternalIp = host.Owner.Address.ToString(),
        .ExternalPort = host.Owner.Port,
        .InternalIp = host.Host.InternalIp,
        .InternalPort = host.Host.InternalPort,
    };
    _socket.Send(host.Owner, ToDatagram(ofClient));
    _socket.Send(sender, ToDatagram(ofHost));
}

} // namespace ovelin::master
