#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/container/initializable.h"
#include "engine/core/event.h"
#include "engine/core/memory/shared.h"
#include "engine/core/routines/routine.h"
#include "foundation/async/composite_disposable.h"
#include "multiplayer/connection/connection_followers.h"
#include "multiplayer/lobby/lobby_state_data.h"

namespace ovelin::multiplayer {

class NetworkMessageReceiver;
class Peer;
struct SelfPlayer;
struct SendNetworkMessage;

/// This device's picture of the lobby, which it keeps in step with the other peers'.
/// The host's picture is believed whole, and a client's only where it speaks of that client.
class LobbyState final : public Shared,
                         public HostConnectionFollower,
                         public ClientConnectionFollower,
                         public IInitializable,
                         public IDisposable {
public:
    LobbyState(std::shared_ptr<SendNetworkMessage> sendNetworkMessage,
               std::shared_ptr<NetworkMessageReceiver> networkMessageReciever,
               std::shared_ptr<Peer> peer, std::shared_ptr<SelfPlayer> selfPlayer);

    void Initialize() override;

    /// Raised after every change that came from another peer or from the connection.
    Event<> Changed;

    /// Its players are the others only.
    const LobbyStateData& Data() const { return _data; }
    std::vector<std::string> OtherPeerIds() const;
    /// Null for an id that no other player has.
    const ConnectedPlayer* operator[](const std::string& peerId) const;

    void SendSelfPlayerUpdated() const;
    void ChangePlaceLock(int placeId, bool isLocked);
    /// These two include the own votes, and tell nobody.
    void ClearVotes();
    void Clear();
    void Dispose() override { _lifetime.Dispose(); }

    void OnDisconnectedFromServer(const std::string& reason) override;
    void OnConnectionApproved() override;
    void OnOtherPlayerDisconnectedFromHost(const std::string& playerId) override;
    void OnPlayerDiscconected(QuilHost& host, const IRemotePlayer& remotePlayer,
                              const std::string& reason) override;
    void OnPlayerConnected(QuilHost& host, const IRemotePlayer& remotePlayer) override;

private:
    Routine IntroduceSelf();
    void OnStateChanged(const std::string& senderId, const LobbyStateData& data);
    void ReceiveStateOfConnectedPlayer(const std::string& senderId, ConnectedPlayer player);
    void Remove(const std::string& peerId);

    foundation::CompositeDisposable _lifetime;
    std::shared_ptr<SendNetworkMessage> _sendNetworkMessage;
    std::shared_ptr<NetworkMessageReceiver> _receiver;
    std::shared_ptr<Peer> _peer;
    std::shared_ptr<SelfPlayer> _selfPlayer;
    LobbyStateData _data;
    RoutineHandle _introduction;
};

} // namespace ovelin::multiplayer
