/*
 * Runs a peer's traffic from a per-frame update, which retires finished tokens, polls the
 * transport and hands each message to the handler for its type. Datagrams from the master server
 * are matched by request id: an answer releases the awaited token or goes to a gathering handler,
 * while an introduction becomes candidate endpoints for the transport. An exception from a message
 * handler is logged, and the loop goes on with the next message.
 */
#include "multiplayer/peers/quil_peer.h"

#include <stdexcept>

#include "engine/core/context.h"

namespace ovelin::multiplayer {
namespace {

// Stays a double, whereas `LocalTime::Now` narrows the same clock to a float.
double GameTime() {
    return Context::Current().GetClock().Time;
}

Endpoint EndpointToBind(const PeerConfig& config) {
    // A master server on loopback can introduce nobody from outside, so nobody is listened to.
    const bool isLocal = config.MasterServerEndpoint.Address.IsLoopback();
    // Port 0, used when the config names none, lets the system choose a free one.
    return {isLocal ? IpAddress::Loopback() : IpAddress(), config.Port.value_or(0)};
}

} // namespace

QuilPeer::QuilPeer(UdpPeer::Role role, const PeerConfig& config, std::shared_ptr<ILogger> logger)
    : _config(config),
      _transport(role, EndpointToBind(config), GameTime()),
      _logger(std::move(logger)) {
    Handlers().SetHandler(IncomingMessageType::UnconnectedData,
                          std::bind_front(&QuilPeer::OnUnconnectedData, this));
    Handlers().SetHandler(
        IncomingMessageType::WarningMessage,
        [this](const IncomingMessage& message) { Logger().LogWarning(message.Bytes); });
}

void QuilPeer::NetworkUpdate() {
    // A callback may drop the last outside reference to this peer; the pin keeps its members alive
    // until the loop ends.
    const auto pin = shared_from_this();
    // Comes before the messages, so a token that one of them releases has its clean-up action run
    // in the next update.
    if (_timer.Tick()) CleanUp();
    _transport.Poll(GameTime());
    while (const auto message = _transport.ReadMessage()) SafeHandleMessage(*message);
}

void QuilPeer::Dispose() {
    _transport.Shutdown("disposed");
}

Endpoint QuilPeer::GetInternalEndpoint() const {
    // The port is read from the transport, since the configured one may be absent or 0.
    return {LocalAddressToward(_config.MasterServerEndpoint), _transport.LocalEndpoint().Port};
}

void QuilPeer::AddTrackedToken(WaitTokenSourcePtr<> waitTokenSource, CleanUpAction cleanUpAction) {
    if (!_trackedWaitTokens.emplace(std::move(waitTokenSource), std::move(cleanUpAction)).second) {
        throw std::invalid_argument("The token is already tracked");
    }
}

std::function<void()> QuilPeer::AddTimedHandler(int requestId, TimedHandler handler) {
    if (!_timedHandlers.emplace(requestId, std::move(handler)).second) {
        throw std::invalid_argument("The request id is already in use");
    }
    // Through the weak pointer the function does nothing once the peer is gone. Erasing an absent
    // id has no effect, so it may be called repeatedly.
    return [self = std::weak_ptr(Share(*this)), requestId] {
        if (const auto peer = self.lock()) peer->_timedHandlers.erase(requestId);
    };
}

void QuilPeer::CleanUp() {
    std::erase_if(_awaitedRequests, [](const auto& entry) { return !entry.second->IsLocked(); });

    // Collected first, because an action may track further tokens and so change the map during a
    // walk over it.
    std::vector<WaitTokenSourcePtr<>> unlocked;
    for (const auto& [token, action] : _trackedWaitTokens) {
        if (!token->IsLocked()) unlocked.push_back(token);
    }
    // The entry leaves the map before its action runs, so the action may track the same token
    // again.
    for (const auto& token : unlocked) _trackedWaitTokens.extract(token).mapped()(*token);
}

void QuilPeer::SafeHandleMessage(const IncomingMessage& message) {
    try {
        HandleMessage(message);
    } catch (...) {
        Logger().LogError(fmt::format("Error handling message: {} | {}",
                                      Describe(std::current_exception()), message.ToString()));
    }
}

void QuilPeer::HandleMessage(const IncomingMessage& message) {
    if (const auto& handler = _handlersCollection.GetHandler(message.Type)) handler(message);
    else
        Logger().LogWarning(
            fmt::format("No handlers registered for {} message", NameOf(message.Type)));
}

template <class TResponse>
void QuilPeer::ReleaseAwaited(const std::string& datagram) {
    const auto response = FromDatagram<TResponse>(datagram);
    const auto awaited = _awaitedRequests.find(response.RequestId);
    if (awaited == _awaitedRequests.end()) return;
    // The cast gives null when the id belongs to a request that awaits another type of answer, and
    // that token stays locked.
    if (auto* token = dynamic_cast<WaitTokenSource<TResponse>*>(awaited->second.get())) {
        token->Release(response);
    }
}

void QuilPeer::OnUnconnectedData(const IncomingMessage& message) {
    if (message.Sender != _config.MasterServerEndpoint) return;

    const std::string& datagram = message.Bytes;
    switch (TypeOfDatagram(datagram)) {
        case RequestType::RegisterHost: ReleaseAwaited<HostRegistrationResponse>(datagram); break;
        case RequestType::ConnectToHost: ReleaseAwaited<ConnectToHostResponse>(datagram); break;
        case RequestType::Introduction: OnIntroduction(FromDatagram<Introduction>(datagram)); break;
        case RequestType::HostList: {
            const auto found =
                _timedHandlers.find(FromDatagram<HostListResponse>(datagram).RequestId);
            if (found != _timedHandlers.end()) found->second(datagram);
            break;
        }
        default: throw DataError("The master server's datagram is of an unknown type");
    }
}

void QuilPeer::OnIntroduction(const Introduction& introduction) {
    if (!AcceptIntroduction(introduction)) return;

    std::vector<Endpoint> candidates;
    // The internal endpoint precedes the external one, and an address that does not parse is left
    // out.
    if (const auto address = IpAddress::Parse(introduction.InternalIp)) {
        candidates.push_back({*address, introduction.InternalPort});
    }
    if (const auto address = IpAddress::Parse(introduction.ExternalIp)) {
        candidates.push_back({*address, introduction.ExternalPort});
    }
    _transport.Introduce(candidates, introduction.Ticket);
}

} // namespace ovelin::multiplayer
