/*
 * Looks for lobbies through the master server and joins one of them. `RequestConnectionToHost`
 * starts an attempt, `NetworkUpdate` repeats its request, `AcceptIntroduction` collects tickets,
 * and `OnHostReached` greets the host with one of them. Once the host approves, `OnApproved` turns
 * the attempt into a connection, over which `OnData` receives. `_attempt` and `_connection` hold
 * the state: both are empty while the client is idle.
 */
#include "multiplayer/peers/quil_client.h"

#include <algorithm>

#include "multiplayer/peers/peer_message.h"
#include "multiplayer/peers/tools/collections_extensions.h"

namespace ovelin::multiplayer {
namespace {

using Error = ConnectToHostResponse::Error;

// The least time between two sendings of one connection request.
constexpr float RequestRepeatSeconds = 0.5f;

} // namespace

// Empty both while the answer is awaited and when it has ended without a result, so callers that
// must tell these apart also look at `IsLocked`.
std::optional<Error> QuilClient::Attempt::Verdict() const {
    if (!Answer->HasResult()) return std::nullopt;
    return Answer->GetResult()->ErrorCode;
}

void QuilClient::ClientMessageSender::SendReliableToOthers(const std::string& data) {
    if (!_client._connection) {
        _client.Logger().LogWarning("A message was dropped: the client is not connected");
        return;
    }
    // This goes to the host alone, which passes it on to the other clients and puts in the
    // sender's id itself.
    const PeerMessage message{PeerMessage::Kind::Data, _client.SelfId(), data};
    _client.Transport().Send(*_client._connection, message.ToBytes());
}

QuilClient::QuilClient(const PeerConfig& config, std::shared_ptr<ILogger> logger,
                       IClientConnectionHandlingStrategy& strategy,
                       INetworkMessageReciever& receiver)
    : QuilPeer(UdpPeer::Role::Client, config, std::move(logger)),
      _strategy(strategy),
      _receiver(receiver) {
    using Type = IncomingMessageType;
    // The handlers keep a plain pointer to this client, so it must stay at its address while they
    // can be called.
    Handlers().SetHandler(Type::NatIntroductionSuccess,
                          std::bind_front(&QuilClient::OnHostReached, this));
    Handlers().SetHandler(Type::StatusChanged, std::bind_front(&QuilClient::OnStatusChanged, this));
    Handlers().SetHandler(Type::Data, std::bind_front(&QuilClient::OnData, this));
}

void QuilClient::NetworkUpdate() {
    // First, because a callback of the update may drop this client.
    RepeatConnectionRequest();
    QuilPeer::NetworkUpdate();
}

WaitTokenSourcePtr<HostListResponse> QuilClient::GetHostList(float pollingTime,
                                                             const std::string& gameTypeFilter) {
    const HostListRequest request{GenereateRequestId(), GameVersion(), gameTypeFilter};
    return SendAggregatedRequestToMasterServerAndWait<HostListResponse>(request, pollingTime,
                                                                        AggregateHostList);
}

std::optional<HostListResponse> QuilClient::AggregateHostList(
    const std::vector<HostListResponse>& list) {
    if (list.empty()) return std::nullopt;
    HostListResponse whole{.RequestId = list.front().RequestId};
    // Hosts compare by `HostId` alone, so repeated answers add nothing: the pieces [A, B] and [B,
    // C] make [A, B, C].
    for (const HostListResponse& piece : list) AddRange(whole.Hosts, piece.Hosts);
    return whole;
}

WaitTokenSourcePtr<QuilClient::ConnectionResult> QuilClient::RequestConnectionToHost(
    float timeout, const std::string& hostId, const std::string& password) {
    if (_attempt) throw InvalidOperationError("Connection already in progress");
    if (_connection) throw InvalidOperationError("Already connected");

    const Endpoint internal = GetInternalEndpoint();
    // Every repeat sends this same record. The host's id serves as the token, so an introduction
    // to another host does not match.
    const ConnectionRequest request{
        .RequestId = 0,
        .HostId = hostId,
        .ClientId = SelfId(),
        .Token = hostId,
        .Password = password,
        .ClientInternalIp = internal.Address.ToString(),
        .ClientInternalPort = internal.Port,
    };
    const auto answer = SendRequestToMasterServerAndWait<ConnectToHostResponse>(request, timeout);
    const auto errorCode =
        answer->ContinueWithAuto<Error>(2 * timeout, &ConnectToHostResponse::ErrorCode);
    // The error code comes from the master server's answer, but the bool only from `OnApproved`. A
    // good answer alone therefore does not release the outcome.
    const auto outcome = errorCode->ContinueWithSemiAuto<bool, ConnectionResult>(
        2 * timeout, [](Error error, bool isConnected) {
            return ConnectionResult{isConnected, error};
        });

    const float now = LocalTime::Now();
    // With a `timeout` of 5 at time 100, repeats may go out from 100.5 until 110, the time the
    // outcome has to come.
    _attempt = Attempt{request, answer, outcome, now + RequestRepeatSeconds, now + 2 * timeout};
    // The comparison keeps the end of an abandoned attempt's token from cleaning up a newer
    // attempt.
    AddTrackedToken(outcome, [this](const WaitTokenSource<>& ended) {
        if (_attempt && _attempt->Outcome.get() == &ended) CleanUpConnectionTokens();
    });
    return outcome;
}

void QuilClient::CleanUpConnectionTokens() {
    // A connection that the host has not approved is closed with the attempt. An approved one
    // equals `_connection` by now and stays.
    if (_attempt && _attempt->Connection && _attempt->Connection != _connection) {
        Transport().Disconnect(*_attempt->Connection, "gave up");
    }
    _attempt.reset();
}

void QuilClient::RepeatConnectionRequest() {
    // An introduction takes five datagrams, and any of them may be lost.
    if (!_attempt || _attempt->Connection) return;
    // While the answer may come, and once it has said no error, for the whole attempt: over a link
    // that loses much, every introduction of the first seconds may be lost. An answer that never
    // came leaves the attempt nothing but to expire.
    if (!_attempt->Answer->IsLocked() && _attempt->Verdict() != Error::NoError) return;

    const float now = LocalTime::Now();
    if (now < _attempt->NextRequestTime || now > _attempt->LastRequestTime) return;
    // Counted from now and not from the time that was due, so an update that comes 3 seconds late
    // sends one request, not six.
    _attempt->NextRequestTime = now + RequestRepeatSeconds;
    SendRequestToMasterServer(_attempt->Request);
}

bool QuilClient::AcceptIntroduction(const Introduction& introduction) {
    if (!_attempt || introduction.Token != _attempt->Request.Token) return false;
    // Repeated requests may bring several introductions, and the host may be reached with the
    // ticket of any of them, so all are kept.
    _attempt->Tickets.push_back(introduction.Ticket);
    // The master server introduces only once it has found the host and its password right, so an
    // introduction answers too, when every answer was lost.
    if (_attempt->Answer->IsLocked()) {
        // This makes `Verdict` say `NoError`, without which `OnHostReached` would ignore the host.
        _attempt->Answer->Release(
            {ConnectToHostResponse::Error::NoError, _attempt->Request.RequestId});
    }
    return true;
}

void QuilClient::OnHostReached(const IncomingMessage& message) {
    // One connection for each attempt: as `Connection` stays set after a refusal, later successes
    // do not lead to a second greeting.
    if (!_attempt || _attempt->Connection || _attempt->Verdict() != Error::NoError) return;
    const std::string& ticket = message.Bytes;
    if (std::ranges::count(_attempt->Tickets, ticket) == 0) return;
    // The host lets in only a greeting whose id and ticket both match an introduction of its own.
    _attempt->Connection =
        Transport().Connect(message.Sender, Greeting{SelfId(), ticket}.ToBytes());
}

// The end of a connection that was never approved matches neither branch's condition, so the
// strategy hears nothing and the attempt runs out.
void QuilClient::OnStatusChanged(const IncomingMessage& message) {
    if (message.Status == ConnectionStatus::Connected) {
        if (_attempt && _attempt->Connection == message.Connection) OnApproved();
    } else if (_connection == message.Connection) {
        // Cleared before the call, so that the strategy already finds the client without a
        // connection or other players.
        _connection.reset();
        _otherPlayersIds.clear();
        _strategy.OnDisconnectedFromServer(message.Bytes);
    }
}

void QuilClient::OnApproved() {
    // Must be set before the tick below: the clean-up at the end of the attempt would otherwise
    // take the connection for an unapproved one and close it.
    _connection = _attempt->Connection;
    // The host does not announce itself. The players already there follow as `PlayerJoined`
    // messages.
    _otherPlayersIds = {_attempt->Request.HostId};
    _attempt->Outcome->SetParameter(true);
    // Ticked here, so that the attempt ends even if nobody waits for it any more.
    _attempt->Outcome->Tick();
    // Called last, so that the strategy finds a connected client and can send at once.
    _strategy.OnConnectionApproved();
}

void QuilClient::OnData(const IncomingMessage& message) {
    // Drops what comes over a connection that is not, or no longer, the approved one.
    if (_connection != message.Connection) return;

    const auto [kind, peerId, payload] = PeerMessage::Read(message.Bytes);
    switch (kind) {
        case PeerMessage::Kind::PlayerJoined:
            // The list changes before the strategy is told, here and for a player who leaves, so
            // `OtherPlayersIds` is up to date in the callback.
            AddRange(_otherPlayersIds, {peerId});
            _strategy.OnOtherPlayerConnectedToHost(peerId);
            break;
        case PeerMessage::Kind::PlayerLeft:
            std::erase(_otherPlayersIds, peerId);
            _strategy.OnOtherPlayerDisconnectedFromHost(peerId);
            break;
        case PeerMessage::Kind::Data: _receiver.OnMessageRecieved(peerId, payload); break;
    }
}

} // namespace ovelin::multiplayer
