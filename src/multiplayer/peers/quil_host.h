#pragma once

#include <deque>

#include "multiplayer/peers/peer_message.h"
#include "multiplayer/peers/quil_peer.h"

namespace ovelin::multiplayer {

/// The peer that owns a lobby. It admits clients that the master server has introduced, tells them
/// of each other, and passes each one's messages on to the rest.
class QuilHost final : public QuilPeer {
public:
    /// An introduced client has this long to greet, whoever else is introduced meanwhile. Its
    /// ticket is known for as long, to answer its probes.
    static constexpr float ExpectedGreetingSeconds = UdpPeer::TicketSeconds;
    /// A client asks again every half second until it reaches the host, and it dials with one of
    /// its latest introductions: its oldest makes room for its newest.
    static constexpr std::size_t MaxExpectedGreetingsPerClient = 4;
    /// Four clients may share an address, which makes room for itself alone.
    static constexpr std::size_t MaxExpectedGreetingsPerAddress = 4 * MaxExpectedGreetingsPerClient;
    /// When so many are expected, the address that has the most makes room.
    static constexpr std::size_t MaxExpectedGreetings = UdpPeer::MaxTickets;

    struct HostParameters {
        /// Throws `std::invalid_argument` for a text that is too long. Only the password may be
        /// empty.
        HostParameters(std::string lobbyName, std::string gameType, std::string password = "");

        std::string LobbyName;
        std::string GameType;
        std::string Password;
    };

    /// The strategy and the receiver must last as long as the host is updated.
    QuilHost(const PeerConfig& config, std::shared_ptr<ILogger> logger,
             IHostConnectionHandlingStrategy& strategy, INetworkMessageReciever& receiver);

    INetworkMessageSender& Sender() override { return _sender; }
    std::vector<std::string> OtherPlayersIds() const override;
    int ConnectedPlayersCount() const { return static_cast<int>(_connectedPlayers.size()); }

    /// A registration lapses unless this is called again within 30 s. The token waits for 5 s.
    WaitTokenSourcePtr<HostRegistrationResponse> RegisterOrProlongateHost(
        const HostParameters& hostParameters);
    void UnregisterHost();

private:
    class RemotePlayer final : public IRemotePlayer {
    public:
        explicit RemotePlayer(std::string id) : _id(std::move(id)) {}
        const std::string& GetId() const override { return _id; }

    private:
        std::string _id;
    };

    class HostMessageSender final : public INetworkMessageSender {
    public:
        explicit HostMessageSender(QuilHost& host) : _host(host) {}
        void SendReliableToOthers(const std::string& data) override;
        static PeerMessage CreateDataMessage(const std::string& senderId,
                                             const std::string& message);

    private:
        QuilHost& _host;
    };

    bool AcceptIntroduction(const Introduction& introduction) override;
    void OnConnectionApproval(const IncomingMessage& message);
    void OnStatusChanged(const IncomingMessage& message);
    void OnData(const IncomingMessage& message);

    bool IsIdTaken(const std::string& id) const;
    void Admit(ConnectionId connection, const RemotePlayer& player);
    void Broadcast(const PeerMessage& message, std::optional<ConnectionId> except = std::nullopt);

    IHostConnectionHandlingStrategy& _strategy;
    INetworkMessageReciever& _receiver;
    HostMessageSender _sender{*this};
    std::map<ConnectionId, RemotePlayer> _connectedPlayers;
    struct ExpectedGreeting {
        Greeting Expected;
        /// Where the master server saw the client.
        std::string Address;
        float Time;
    };

    void ForgetOldGreetings();
    void MakeRoomForGreetingFrom(const std::string& address, const std::string& clientId);

    /// One for each recent introduction, oldest first.
    std::deque<ExpectedGreeting> _expectedGreetings;
};

} // namespace ovelin::multiplayer
