#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/memory/shared.h"
#include "engine/net/udp_peer.h"
#include "multiplayer/peers/contracts/responses.h"
#include "multiplayer/peers/handlers_collection.h"
#include "multiplayer/peers/interfaces.h"
#include "multiplayer/peers/peer_config.h"
#include "multiplayer/peers/tools/logger.h"
#include "multiplayer/peers/tools/polling_timer.h"
#include "multiplayer/peers/tools/timeout_wait_token.h"

namespace ovelin::multiplayer {

/// What a host and a client have in common: a port, and the requests to the master server.
///
/// It must be owned by a `std::shared_ptr`. Whoever it calls back may dispose and drop it.
/// Time-outs are in seconds of game time.
class QuilPeer : public Shared, public IDisposable {
public:
    const std::string& SelfId() const { return _config.PreferedId; }
    virtual INetworkMessageSender& Sender() = 0;
    /// Every other peer of the lobby. For a client the first is its host.
    virtual std::vector<std::string> OtherPlayersIds() const = 0;

    /// To be called once a frame. All callbacks come from here.
    virtual void NetworkUpdate();
    /// Says farewell and closes the port. Outstanding tokens still end by their time-outs.
    void Dispose() override;

    /// This machine's own address, with the peer's port.
    Endpoint GetInternalEndpoint() const;

protected:
    using CleanUpAction = std::function<void(WaitTokenSource<>&)>;
    template <class TResult>
    using Aggregation = std::function<std::optional<TResult>(const std::vector<TResult>&)>;

    /// Throws a `NetworkError` when the port cannot be opened.
    QuilPeer(UdpPeer::Role role, const PeerConfig& config, std::shared_ptr<ILogger> logger);

    const std::string& GameVersion() const { return _config.GameVersion; }
    UdpPeer& Transport() { return _transport; }
    ILogger& Logger() { return *_logger; }
    HandlersCollection& Handlers() { return _handlersCollection; }

    /// Whether to reach out to the peer that the master server presents.
    virtual bool AcceptIntroduction(const Introduction& introduction) = 0;

    int GenereateRequestId() { return _requestCounter++; }
    /// Runs the action in the first update that finds the token unlocked.
    void AddTrackedToken(WaitTokenSourcePtr<> waitTokenSource, CleanUpAction cleanUpAction);

    template <IMasterServerRequest TRequest>
    void SendRequestToMasterServer(const TRequest& request) {
        _transport.SendUnconnected(_config.MasterServerEndpoint, ToDatagram(request));
    }

    /// The first answer releases the token.
    template <class TResult, IMasterServerRequest TRequest>
    WaitTokenSourcePtr<TResult> SendRequestToMasterServerAndWait(const TRequest& request,
                                                                 float timeout) {
        auto token = std::make_shared<WaitTokenSource<TResult>>(timeout);
        _awaitedRequests[request.GetRequestId()] = token;
        SendRequestToMasterServer(request);
        return token;
    }

    /// Gathers the answers for the whole time-out, and releases the token with their aggregate.
    template <class TResult, IMasterServerRequest TRequest>
    WaitTokenSourcePtr<TResult> SendAggregatedRequestToMasterServerAndWait(
        const TRequest& request, float timeout, Aggregation<TResult> aggregationFunction) {
        const auto answers = std::make_shared<std::vector<TResult>>();
        auto stopGathering = AddTimedHandler(request.GetRequestId(), [answers](const auto& bytes) {
            answers->push_back(FromDatagram<TResult>(bytes));
        });
        SendRequestToMasterServer(request);
        return std::make_shared<TimeoutWaitToken<TResult>>(timeout, [=] {
            stopGathering();
            return aggregationFunction(*answers);
        });
    }

private:
    using TimedHandler = std::function<void(const std::string& datagram)>;

    /// Gives the function that removes the handler, which may outlive the peer.
    std::function<void()> AddTimedHandler(int requestId, TimedHandler handler);
    void CleanUp();
    void SafeHandleMessage(const IncomingMessage& message);
    void HandleMessage(const IncomingMessage& message);
    void OnUnconnectedData(const IncomingMessage& message);
    void OnIntroduction(const Introduction& introduction);
    template <class TResponse>
    void ReleaseAwaited(const std::string& datagram);

    PeerConfig _config;
    UdpPeer _transport;
    std::shared_ptr<ILogger> _logger;
    HandlersCollection _handlersCollection;
    std::map<int, WaitTokenSourcePtr<>> _awaitedRequests;
    std::map<int, TimedHandler> _timedHandlers;
    std::map<WaitTokenSourcePtr<>, CleanUpAction> _trackedWaitTokens;
    // No delay: whoever waited for a connection may try the next host in the very next frame.
    PollingTimer _timer{0};
    int _requestCounter = 0;
};

} // namespace ovelin::multiplayer
