#pragma once

#include "multiplayer/peers/contracts/requests.h"
#include "multiplayer/peers/quil_peer.h"
#include "multiplayer/peers/tools/continuations.h"

namespace ovelin::multiplayer {

/// The peer that looks for a lobby and joins it. It is idle, attempting or connected.
class QuilClient final : public QuilPeer {
public:
    struct ConnectionResult {
        bool IsConnected = false;
        ConnectToHostResponse::Error ErrorCode{};
    };

    /// The strategy and the receiver must last as long as the client is updated.
    QuilClient(const PeerConfig& config, std::shared_ptr<ILogger> logger,
               IClientConnectionHandlingStrategy& strategy, INetworkMessageReciever& receiver);

    /// What it is given while the client is not connected is dropped with a warning.
    INetworkMessageSender& Sender() override { return _sender; }
    std::vector<std::string> OtherPlayersIds() const override { return _otherPlayersIds; }
    void NetworkUpdate() override;

    /// Gathers answers for all of `pollingTime`. Without any, the token has no result.
    WaitTokenSourcePtr<HostListResponse> GetHostList(float pollingTime,
                                                     const std::string& gameTypeFilter);
    /// Each host once, in the order of first sight; nothing for no answers.
    static std::optional<HostListResponse> AggregateHostList(
        const std::vector<HostListResponse>& list);

    /// The token is released when the host has approved. Any failure leaves it to expire without a
    /// result after twice the time-out. Throws unless the client is idle.
    WaitTokenSourcePtr<ConnectionResult> RequestConnectionToHost(float timeout,
                                                                 const std::string& hostId,
                                                                 const std::string& password);
    /// Ends the attempt, if there is one. An approved connection stays.
    void CleanUpConnectionTokens();

private:
    using ConnectionToken =
        SemiAutoContinuationWaitTokenSource<ConnectToHostResponse::Error, bool, ConnectionResult>;

    struct Attempt {
        ConnectionRequest Request;
        WaitTokenSourcePtr<ConnectToHostResponse> Answer;
        std::shared_ptr<ConnectionToken> Outcome;
        float NextRequestTime;
        float LastRequestTime;
        std::vector<std::string> Tickets;
        /// Set once the host has been reached, and kept when it refuses.
        std::optional<ConnectionId> Connection;

        /// What the master server said, once it has.
        std::optional<ConnectToHostResponse::Error> Verdict() const;
    };

    class ClientMessageSender final : public INetworkMessageSender {
    public:
        explicit ClientMessageSender(QuilClient& client) : _client(client) {}
        void SendReliableToOthers(const std::string& data) override;

    private:
        QuilClient& _client;
    };

    void RepeatConnectionRequest();
    bool AcceptIntroduction(const Introduction& introduction) override;
    void OnHostReached(const IncomingMessage& message);
    void OnStatusChanged(const IncomingMessage& message);
    void OnApproved();
    void OnData(const IncomingMessage& message);

    IClientConnectionHandlingStrategy& _strategy;
    INetworkMessageReciever& _receiver;
    ClientMessageSender _sender{*this};
    std::vector<std::string> _otherPlayersIds;
    std::optional<Attempt> _attempt;
    std::optional<ConnectionId> _connection;
};

} // namespace ovelin::multiplayer
