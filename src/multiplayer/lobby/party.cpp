/*
 * Moves the peers between the lobby and a match on the host's decision. `Play` and `ReturnToLobby`
 * lead to `Announce`, which sends the outcome and then calls `Follow` on the host; a client
 * reaches `Follow` through the handler registered in `Initialize`. `Follow` ends the previous
 * journey and starts `ChangeScene`. An empty level name stands for the lobby all along this path.
 */
#include "multiplayer/lobby/party.h"

#include "campaign/loading/scene_loader.h"
#include "engine/core/error.h"
#include "foundation/async/global_runner.h"
#include "multiplayer/connection/peer.h"
#include "multiplayer/lobby/lobby_state.h"
#include "multiplayer/lobby/multiplayer_levels.h"
#include "multiplayer/messages/network_message_receiver.h"

namespace ovelin::multiplayer {

Party::Party(std::shared_ptr<Peer> peer, std::shared_ptr<LobbyState> lobbyState,
             std::shared_ptr<NetworkMessageReceiver> receiver,
             std::shared_ptr<SendNetworkMessage> sendNetworkMessage,
             std::shared_ptr<campaign::SceneLoader> sceneLoader)
    : _peer(std::move(peer)),
      _lobbyState(std::move(lobbyState)),
      _receiver(std::move(receiver)),
      _sendNetworkMessage(std::move(sendNetworkMessage)),
      _sceneLoader(std::move(sceneLoader)) {}

void Party::Initialize() {
    _lifetime.Add(_receiver->RegisterMessageHandler<VoteOutcome>(
        NetworkMessageType::VoteCompleted,
        [this](const std::string& senderId, const auto& outcome) {
            if (outcome && _peer->IsOwnHost(senderId)) Follow(outcome->LevelName);
        }));
    _lifetime.Add(_peer->AddHostConnectionHandler(Share(*this)));
}

bool Party::CanPlay(const std::string& levelName) const {
    // The number of peers has to match exactly: with three, "Trio" can be played, but "Duel" and
    // "Quartet" cannot.
    const MultiplayerLevel* level = FindMultiplayerLevel(levelName);
    return level && _peer->IsActive() &&
           level->PlayersCount == PeerExtensions::GetAllPeers(*_peer).size();
}

bool Party::IsMoving() const {
    // `_sceneChange` covers the wait before the loader accepts the request, and the loader covers
    // the loading itself. Either alone would leave a gap.
    return !_sceneChange.IsDone() || _sceneLoader->IsLoading();
}

void Party::Play(const std::string& levelName) {
    if (CanPlay(levelName)) Announce(levelName);
}

void Party::ReturnToLobby() {
    Announce("");
}

void Party::Leave() {
    _sceneChange.Stop();
    // The member is emptied before the disposal, so a repeated call finds nothing left to release.
    if (const DisposablePtr held = std::exchange(_heldActions, nullptr)) held->Dispose();
}

void Party::Dispose() {
    Leave();
    _lifetime.Dispose();
}

bool Party::CanPlayerConnect(QuilHost& /*host*/, const IRemotePlayer& remotePlayer) {
    using namespace PeerExtensions;
    // The lobby's screen counts seats too, but opens only some frames after the first guest came.
    const std::vector<std::string> peers = GetAllPeers(*_peer);
    // Ids are compared by hash, so a newcomer is also refused when a different id has the same
    // hash as a peer's.
    return !IsMoving() && peers.size() < MaxPlayersCount &&
           std::ranges::count(peers, HashOfPeerId(remotePlayer.GetId()), HashOfPeerId) == 0;
}

void Party::Announce(const std::string& levelName) {
    // Ends the call on a client, and ignores a second decision while the first is still being
    // carried out.
    if (!_peer->IsHost() || IsMoving()) return;
    (*_sendNetworkMessage)(NetworkMessageType::VoteCompleted,
                           std::make_shared<VoteOutcome>(VoteOutcome{levelName}));
    Follow(levelName);
}

void Party::Follow(const std::string& levelName) {
    // Tested before anything is stopped, so an unknown name leaves the current journey and the
    // votes untouched.
    if (!levelName.empty() && !FindMultiplayerLevel(levelName))
        throw DataError("The host chose an unknown level");
    // Has to precede the new hold and coroutine, since it would release the one and stop the
    // other.
    Leave();
    _lobbyState->ClearVotes();
    if (!levelName.empty()) _heldActions = _receiver->Hold(NetworkMessageType::GameAction);
    _sceneChange = foundation::StartCoroutineGlobal(ChangeScene(levelName));
}

// Takes the name by value, because the coroutine can outlive the caller's string while it waits
// for the loader.
Routine Party::ChangeScene(std::string levelName) {
    // The loader drops a request while it is busy.
    while (_sceneLoader->IsLoading()) WAIT(NextFrame());
    if (const MultiplayerLevel* level = FindMultiplayerLevel(levelName)) {
        _sceneLoader->LoadMultiplayerLevel(campaign::LevelData::StandAlone(level->ScenePath()));
    } else {
        // The empty name matches no level and so leads here.
        _sceneLoader->LoadLabWithPeers();
    }
}

} // namespace ovelin::multiplayer
