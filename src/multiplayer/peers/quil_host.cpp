/*
 * Runs a lobby: registers it with the master server, lets introduced clients in and passes
 * messages between them. An introduction leaves a greeting in `_expectedGreetings`, and
 * `OnConnectionApproval` uses it up when the client calls. `Admit` then puts the player into
 * `_connectedPlayers`, which `Broadcast` and `OnData` work on until `OnStatusChanged` takes the
 * player out. Expected greetings stand in the order of arrival, and both their expiry and the
 * choice of which to drop rely on that.
 */
#include "multiplayer/peers/quil_host.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "multiplayer/peers/contracts/requests.h"
#include "multiplayer/peers/tools/local_time.h"
#include "multiplayer/peers/tools/validate.h"

namespace ovelin::multiplayer {
namespace {

// In seconds, the wait for the master server's answer to a registration.
constexpr float RegistrationTimeout = 5;

} // namespace

QuilHost::HostParameters::HostParameters(std::string lobbyName, std::string gameType,
                                         std::string password)
    : LobbyName(std::move(lobbyName)),
      GameType(std::move(gameType)),
      Password(std::move(password)) {
    // Checks the members, since the parameters have been moved from. Only the password may be
    // empty.
    Validate::ArgumentLength("lobbyName", LobbyName, MaxLobbyNameLength, false);
    Validate::ArgumentLength("gameType", GameType, MaxGameTypeLength, false);
    Validate::ArgumentLength("password", Password, MaxPasswordLength, true);
}

void QuilHost::HostMessageSender::SendReliableToOthers(const std::string& data) {
    _host.Broadcast(CreateDataMessage(_host.SelfId(), data));
}

PeerMessage QuilHost::HostMessageSender::CreateDataMessage(const std::string& senderId,
                                                           const std::string& message) {
    return {PeerMessage::Kind::Data, senderId, message};
}

QuilHost::QuilHost(const PeerConfig& config, std::shared_ptr<ILogger> logger,
                   IHostConnectionHandlingStrategy& strategy, INetworkMessageReciever& receiver)
    : QuilPeer(UdpPeer::Role::Server, config, std::move(logger)),
      _strategy(strategy),
      _receiver(receiver) {
    using Type = IncomingMessageType;
    Handlers().SetHandler(Type::ConnectionApproval,
                          std::bind_front(&QuilHost::OnConnectionApproval, this));
    Handlers().SetHandler(Type::StatusChanged, std::bind_front(&QuilHost::OnStatusChanged, this));
    Handlers().SetHandler(Type::Data, std::bind_front(&QuilHost::OnData, this));
    // The next move is the client's.
    Handlers().SetHandler(Type::NatIntroductionSuccess, [](const IncomingMessage&) {});
}

std::vector<std::string> QuilHost::OtherPlayersIds() const {
    std::vector<std::string> ids;
    // The host itself is not in the map, so its own id is not in the result.
    for (const auto& [connection, player] : _connectedPlayers) ids.push_back(player.GetId());
    return ids;
}

// Prolonging is the same request under the same host id, with a new request id and the current
// parameters.
WaitTokenSourcePtr<HostRegistrationResponse> QuilHost::RegisterOrProlongateHost(
    const HostParameters& hostParameters) {
    const Endpoint internal = GetInternalEndpoint();
    const HostRegistrationRequest request{
        .RequestId = GenereateRequestId(),
        .HostId = SelfId(),
        .InternalIp = internal.Address.ToString(),
        .InternalPort = internal.Port,
        .GameVersion = GameVersion(),
        .LobbyName = hostParameters.LobbyName,
        .GameType = hostParameters.GameType,
        .Password = hostParameters.Password,
    };
    return SendRequestToMasterServerAndWait<HostRegistrationResponse>(request, RegistrationTimeout);
}

void QuilHost::UnregisterHost() {
    SendRequestToMasterServer(HostUnregistrationRequest{SelfId(), GenereateRequestId()});
}

bool QuilHost::AcceptIntroduction(const Introduction& introduction) {
    // Expired greetings go first, so that they do not count towards the limits. The new one then
    // goes to the back, which keeps the oldest in front.
    ForgetOldGreetings();
    MakeRoomForGreetingFrom(introduction.ExternalIp, introduction.PeerId);
    _expectedGreetings.push_back(
        {{introduction.PeerId, introduction.Ticket}, introduction.ExternalIp, LocalTime::Now()});
    // A host takes introductions whatever their token, as it has made no request of its own to
    // compare them with.
    return true;
}

void QuilHost::ForgetOldGreetings() {
    const float now = LocalTime::Now();
    // Stops at the first greeting that is young enough, because all behind it are younger still.
    // One that is exactly `ExpectedGreetingSeconds` old stays.
    while (!_expectedGreetings.empty() &&
           now - _expectedGreetings.front().Time > ExpectedGreetingSeconds) {
        _expectedGreetings.pop_front();
    }
}

void QuilHost::MakeRoomForGreetingFrom(const std::string& address, const std::string& clientId) {
    // The keys are views into the greetings and into `address`, so the counts must not be used
    // after the erasure below.
    std::unordered_map<std::string_view, std::size_t> counts;
    for (const ExpectedGreeting& expected : _expectedGreetings) ++counts[expected.Address];
    const auto isTheClients = [&](const ExpectedGreeting& expected) {
        return expected.Address == address && expected.Expected.ClientId == clientId;
    };
    // A client makes room for itself, so that it cannot crowd out others behind its router, and an
    // address does, so that strangers elsewhere cannot crowd a client out; when all are full, the
    // oldest of an address that holds the most makes room.
    auto made = _expectedGreetings.end();
    // The narrowest limit is tested first, and at most one greeting goes, which is enough for the
    // one about to be added. Each search runs from the front and so finds the oldest match.
    if (static_cast<std::size_t>(std::ranges::count_if(_expectedGreetings, isTheClients)) >=
        MaxExpectedGreetingsPerClient) {
        made = std::ranges::find_if(_expectedGreetings, isTheClients);
    } else if (counts[address] >= MaxExpectedGreetingsPerAddress) {
        made = std::ranges::find(_expectedGreetings, address, &ExpectedGreeting::Address);
    } else if (_expectedGreetings.size() >= MaxExpectedGreetings) {
        std::size_t most = 0;
        // If three addresses hold 5, 5 and 1 greetings, `most` is 5, and the oldest greeting from
        // either of the first two goes.
        for (const auto& [at, count] : counts) most = std::max(most, count);
        made = std::ranges::find_if(_expectedGreetings, [&](const ExpectedGreeting& expected) {
            return counts[expected.Address] == most;
        });
    }
    // No limit has been reached, so nothing has to go.
    if (made == _expectedGreetings.end()) return;
    // So that the transport never drops a ticket that is still expected.
    Transport().Forget(made->Expected.Ticket);
    _expectedGreetings.erase(made);
}

// A damaged greeting throws here, before any state has changed.
void QuilHost::OnConnectionApproval(const IncomingMessage& message) {
    const Greeting greeting = Greeting::Read(message.Bytes);
    const RemotePlayer player(greeting.ClientId);
    ForgetOldGreetings();
    // The master server checks the password, so whoever went round it stays out.
    const auto expected =
        std::ranges::find(_expectedGreetings, greeting, &ExpectedGreeting::Expected);
    const bool wasIntroduced = expected != _expectedGreetings.end();
    // A ticket serves once: it is used up even if the player is refused below, and the client then
    // needs a new introduction.
    if (wasIntroduced) {
        Transport().Forget(greeting.Ticket);
        _expectedGreetings.erase(expected);
    }
    // The strategy is asked last, so it only hears of players who were introduced and whose id is
    // free.
    if (wasIntroduced && !IsIdTaken(player.GetId()) && _strategy.CanPlayerConnect(*this, player)) {
        Admit(message.Connection, player);
    } else {
        Transport().Disconnect(message.Connection, "refused");
    }
}

void QuilHost::OnStatusChanged(const IncomingMessage& message) {
    // Taken out before the broadcast, so that nothing is sent to the one who left, while `removed`
    // keeps the player alive for the strategy. A connection that was not admitted has no entry and
    // ends here silently.
    const auto removed = _connectedPlayers.extract(message.Connection);
    if (!removed) return;
    Broadcast({PeerMessage::Kind::PlayerLeft, removed.mapped().GetId()});
    _strategy.OnPlayerDiscconected(*this, removed.mapped(), message.Bytes);
}

// A message from a connection without a player throws at the lookup, before anything is passed on.
void QuilHost::OnData(const IncomingMessage& message) {
    PeerMessage data = PeerMessage::Read(message.Bytes);
    if (data.Type != PeerMessage::Kind::Data)
        throw DataError("Only a host says who comes and goes");

    // The connection says who is speaking, whatever the message claims.
    data.PeerId = _connectedPlayers.at(message.Connection).GetId();
    // Passed on first, so that nobody hears the host's reply before what it replies to.
    Broadcast(data, message.Connection);
    _receiver.OnMessageRecieved(data.PeerId, data.Payload);
}

bool QuilHost::IsIdTaken(const std::string& id) const {
    // Ids must be unique in the lobby, the host's included, since messages name their sender by id
    // alone.
    return id == SelfId() || std::ranges::count(OtherPlayersIds(), id) > 0;
}

void QuilHost::Admit(ConnectionId connection, const RemotePlayer& player) {
    // If the transport cannot approve the connection, nobody is told and no player is recorded.
    if (!Transport().Approve(connection)) return;
    // With A and B in the lobby, a new C hears that A and B joined, and then A and B hear of C.
    for (const std::string& id : OtherPlayersIds()) {
        Transport().Send(connection, PeerMessage{PeerMessage::Kind::PlayerJoined, id}.ToBytes());
    }
    // Sent before the newcomer is in the map, so that it does not hear of its own arrival.
    Broadcast({PeerMessage::Kind::PlayerJoined, player.GetId()});
    _connectedPlayers.emplace(connection, player);
    // Comes after the insertion, so that what the strategy sends from here reaches the newcomer
    // too.
    _strategy.OnPlayerConnected(*this, player);
}

// Writes the message once for all receivers. Without `except` the comparison holds for every
// connection, so all players get it.
void QuilHost::Broadcast(const PeerMessage& message, std::optional<ConnectionId> except) {
    const std::string bytes = message.ToBytes();
    for (const auto& [connection, player] : _connectedPlayers) {
        if (connection != except) Transport().Send(connection, bytes);
    }
}

} // namespace ovelin::multiplayer
