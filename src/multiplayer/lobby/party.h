#pragma once

#include <memory>
#include <string>

#include "engine/container/initializable.h"
#include "engine/core/memory/shared.h"
#include "engine/core/routines/routine.h"
#include "foundation/async/composite_disposable.h"
#include "multiplayer/connection/connection_followers.h"
#include "multiplayer/connection/multiplayer_scope.h"

namespace ovelin::campaign {
class SceneLoader;
}

namespace ovelin::multiplayer {

class LobbyState;
class NetworkMessageReceiver;
class Peer;
struct SendNetworkMessage;

/// Takes the connected peers from the lobby into a match, into the next, and back again, together.
///
/// A vote can be taken back, so two peers may differ on whether it was ever complete. Only the
/// host's count holds, and the others go where it says.
class Party final : public Shared,
                    public HostConnectionFollower,
                    public IInitializable,
                    public IDisposable {
public:
    Party(std::shared_ptr<Peer> peer, std::shared_ptr<LobbyState> lobbyState,
          std::shared_ptr<NetworkMessageReceiver> receiver,
          std::shared_ptr<SendNetworkMessage> sendNetworkMessage,
          std::shared_ptr<campaign::SceneLoader> sceneLoader);

    void Initialize() override;

    /// How the peers met, for the lobby that they come back to.
    MultiplayerScopeType LobbyScope = MultiplayerScopeType::Any;

    /// Whether it is a multiplayer level for as many players as there are peers.
    bool CanPlay(const std::string& levelName) const;
    /// Whether a scene is about to change, or changing.
    bool IsMoving() const;

    /// For a complete vote. These do nothing on a client, or once the party is on its way.
    void Play(const std::string& levelName);
    void ReturnToLobby();

    /// Forgets the journey, when multiplayer is switched off.
    void Leave();
    void Dispose() override;

    /// Nobody joins between two scenes, or a full party, or with an id that would make them the
    /// same player as another peer.
    bool CanPlayerConnect(QuilHost& host, const IRemotePlayer& remotePlayer) override;

private:
    void Announce(const std::string& levelName);
    void Follow(const std::string& levelName);
    Routine ChangeScene(std::string levelName);

    foundation::CompositeDisposable _lifetime;
    std::shared_ptr<Peer> _peer;
    std::shared_ptr<LobbyState> _lobbyState;
    std::shared_ptr<NetworkMessageReceiver> _receiver;
    std::shared_ptr<SendNetworkMessage> _sendNetworkMessage;
    std::shared_ptr<campaign::SceneLoader> _sceneLoader;
    DisposablePtr _heldActions;
    RoutineHandle _sceneChange;
};

} // namespace ovelin::multiplayer
