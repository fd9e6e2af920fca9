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

/// Whether the UTF-8 text holds a C0 or C1 control character, or DEL, which could break the line or
/// the screen that shows it.
bool HasControlCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto unit = static_cast<unsigned char>(text[i]);
        // U+0080 to U+009F are 0xC2, then 0x80 to 0x9F.
        const bool isC1 = unit == 0xC2 && i + 1 < text.size() &&
                          (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80;
        if (unit < 0x20 || unit == 0x7F || isC1) return true;
    }
    return false;
}

/// Whether the text may be listed and passed on to peers as it is.
bool IsText(std::string_view text, int maxLength) {
    return Fits(text, maxLength) && !HasControlCharacter(text);
}

bool IsName(std::string_view text, int maxLength) {
    return !text.empty() && IsText(text, maxLength);
}

/// Where a peer could be reached, so that an introduction leads to that one peer only.
bool IsPeerAddress(const std::string& text) {
    const auto address = IpAddress::Parse(text);
    return address && address->ReachesOnePeer();
}

bool IsValid(const HostRegistrationRequest& request) {
    return IsName(request.HostId, MaxPeerIdLength) && IsPeerAddress(request.InternalIp) &&
           IsName(request.GameVersion, MaxGameVersionLength) &&
           IsName(request.LobbyName, MaxLobbyNameLength) &&
           IsName(request.GameType, MaxGameTypeLength) && Fits(request.Password, MaxPasswordLength);
}

bool IsValid(const ConnectionRequest& request) {
    return IsName(request.ClientId, MaxPeerIdLength) && IsText(request.Token, MaxPeerIdLength) &&
           IsPeerAddress(request.ClientInternalIp);
}

/// Whether an address may have one more of what the bucket limits; what it may not is counted.
bool Allows(TokenBucket& bucket, const RateLimit& limit, double now, std::size_t& refusedCount) {
    if (bucket.Take(limit, 1, now)) return true;
    ++refusedCount;
    return false;
}

} // namespace

Server::Server(const Endpoint& local, const Limits& limits)
    : _limits(limits),
      _socket(local),
      _registry(limits.HostsPerAddress),
      _addresses(limits.Addresses, limits.LongestFill()),
      // The other half stays for the host's own answers, and for the first introductions of new
      // askers.
      _askers(limits.Addresses, {limits.Bytes.PerSecond / 2, limits.Bytes.Burst / 2}) {}

void Server::Serve(double now) {
    _registry.DropLapsed(now);
    _addresses.ForgetQuiet(now);
    _askers.ForgetQuiet(now);
    for (int i = 0; i < MaxRequestsPerCall; ++i) {
        const auto datagram = _socket.Receive();
        if (!datagram) break;
        try {
            Handle(*datagram, now);
        } catch (const DataError&) {
            ++_refused.Damaged;
        }
    }
}

void Server::Handle(const Datagram& datagram, double now) {
    const auto& [sender, bytes] = datagram;
    AddressBook::Entry& source = _addresses.Of(sender.Address, now);
    // Rates are checked before a request is read, which is the dearest part of a flood.
    switch (TypeOfDatagram(bytes)) {
        case RequestType::RegisterHost:
            Register(FromDatagram<HostRegistrationRequest>(bytes), sender, source.Renewals, now);
            break;
        case RequestType::UnregisterHost:
            _registry.Unregister(FromDatagram<HostUnregistrationRequest>(bytes).HostId, sender);
            break;
        case RequestType::HostList:
            if (Allows(source.Lists, _limits.Lists, now, _refused.Lists))
                List(FromDatagram<HostListRequest>(bytes), sender, now);
            break;
        case RequestType::ConnectToHost:
            if (Allows(source.Connections, _limits.Connections, now, _refused.Connections))
                Connect(FromDatagram<ConnectionRequest>(bytes), sender, now);
            break;
        default: ++_refused.Damaged; break;
    }
}

bool Server::Send(const Endpoint& target, std::string_view bytes, double now) {
    TokenBucket& budget = _addresses.Of(target.Address, now).Bytes;
    if (!budget.Take(_limits.Bytes, static_cast<double>(bytes.size()), now)) {
        ++_refused.Answers;
        return false;
    }
    _socket.Send(target, bytes);
    return true;
}

void Server::Register(const HostRegistrationRequest& request, const Endpoint& sender,
                      TokenBucket& renewals, double now) {
    const bool isFirst = renewals.Holds(_limits.Renewals, 1, now);
    if (!IsValid(request)) {
        ++_refused.Damaged;
    } else if (!_registry.Register({request, sender, now}, isFirst)) {
        ++_refused.Registrations;
    } else {
        if (isFirst) renewals.Take(_limits.Renewals, 1, now);
        Send(sender, ToDatagram(HostRegistrationResponse{request.RequestId}), now);
    }
}

void Server::List(const HostListRequest& request, const Endpoint& sender, double now) {
    HostListResponse piece{.RequestId = request.RequestId};
    for (const auto& host : _registry.List(request.GameVersion, request.GameTypeFilter)) {
        piece.Hosts.push_back(host);
        if (ToDatagram(piece).size() <= MaxAnswerSize) continue;
        piece.Hosts.pop_back();
        if (!Send(sender, ToDatagram(piece), now)) return;
        piece.Hosts = {host};
    }
    Send(sender, ToDatagram(piece), now);
}

void Server::Connect(const ConnectionRequest& request, const Endpoint& sender, double now) {
    if (!IsValid(request)) {
        ++_refused.Damaged;
        return;
    }

    using Error = ConnectToHostResponse::Error;
    const Registration* found = _registry.Find(request.HostId);
    Error error = Error::NoError;
    if (!found) {
        error = Error::HostNotFound;
    } else if (!found->Host.Password.empty() && found->Host.Password != request.Password) {
        error = Error::IncorrectPassword;
    }
    // Without the answer the client would not follow an introduction, so the host is spared one.
    if (!Send(sender, ToDatagram(ConnectToHostResponse{error, request.RequestId}), now)) return;
    if (error == Error::NoError) Introduce(*found, request, sender, now);
}

void Server::Introduce(const Registration& host, const ConnectionRequest& client,
                       const Endpoint& sender, double now) {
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
    // The host's address is sent no more than before, and those who ask to join it share half of
    // that evenly. Its bytes are looked at first, since a refusal there would waste the asker's.
    const std::string toHost = ToDatagram(ofClient);
    const auto size = static_cast<double>(toHost.size());
    if (_addresses.Of(host.Owner.Address, now).Bytes.Holds(_limits.Bytes, size, now) &&
        _askers.Take(host.Owner.Address, sender.Address, size, now)) {
        Send(host.Owner, toHost, now);
    } else {
        ++_refused.Answers;
    }
    Send(sender, ToDatagram(ofHost), now);
}

} // namespace ovelin::master
