/*
 * Keeps this device's list of the other players and the seat locks up to date from network
 * messages and connection events. Incoming pictures and introductions arrive through the handlers
 * that `Initialize` registers. A host's picture replaces `_data`, while another sender can change
 * just its own entry; both paths end by raising `Changed`. The own profile lives in `_selfPlayer`,
 * apart from `_data.Players`, and joins the others only in the outgoing copy.
 */
#include "multiplayer/lobby/lobby_state.h"

#include <algorithm>

#include "foundation/async/global_runner.h"
#include "multiplayer/connection/peer.h"
#include "multiplayer/lobby/multiplayer_levels.h"
#include "multiplayer/lobby/self_player.h"
#include "multiplayer/messages/network_message_receiver.h"

namespace ovelin::multiplayer {

LobbyState::LobbyState(std::shared_ptr<SendNetworkMessage> sendNetworkMessage,
                       std::shared_ptr<NetworkMessageReceiver> networkMessageReciever,
                       std::shared_ptr<Peer> peer, std::shared_ptr<SelfPlayer> selfPlayer)
    : _sendNetworkMessage(std::move(sendNetworkMessage)),
      _receiver(std::move(networkMessageReciever)),
      _peer(std::move(peer)),
      _selfPlayer(std::move(selfPlayer)) {}

void LobbyState::Initialize() {
    _lifetime.Add(_receiver->RegisterMessageHandler<LobbyStateData>(
        NetworkMessageType::LobbyStateChanged,
        [this](const std::string& senderId, const auto& data) {
            if (data) OnStateChanged(senderId, *data);
        }));
    _lifetime.Add(_receiver->RegisterMessageHandler<ConnectedPlayer>(
        NetworkMessageType::ClientConnected,
        [this](const std::string& senderId, const auto& player) {
            if (player) ReceiveStateOfConnectedPlayer(senderId, *player);
        }));
    _lifetime.Add(_peer->AddClientConnectionHandler(Share(*this)));
    _lifetime.Add(_peer->AddHostConnectionHandler(Share(*this)));
}

std::vector<std::string> LobbyState::OtherPeerIds() const {
    std::vector<std::string> ids;
    for (const ConnectedPlayer& player : _data.Players) ids.push_back(player.PeerId);
    return ids;
}

const ConnectedPlayer* LobbyState::operator[](const std::string& peerId) const {
    const auto found = std::ranges::find(_data.Players, peerId, &ConnectedPlayer::PeerId);
    return found == _data.Players.end() ? nullptr : &*found;
}

void LobbyState::SendSelfPlayerUpdated() const {
    _selfPlayer->PeerId = _peer->Id();
    // Works on a copy, because adding the own profile to `_data` would list this device among the
    // others. With two others known, three players are sent.
    const auto picture = std::make_shared<LobbyStateData>(_data);
    picture->Players.push_back(*_selfPlayer);
    (*_sendNetworkMessage)(NetworkMessageType::LobbyStateChanged, picture);
}

void LobbyState::ChangePlaceLock(int placeId, bool isLocked) {
    const auto place = std::ranges::find(_data.Places, placeId, &PlayerPlace::Id);
    // The first change of a seat adds an entry and later ones reuse it. `Changed` is not raised
    // here, so a caller that shows the locks has to refresh itself.
    if (place == _data.Places.end()) _data.Places.push_back({placeId, isLocked});
    else place->IsLocked = isLocked;
    SendSelfPlayerUpdated();
}

void LobbyState::ClearVotes() {
    for (ConnectedPlayer& player : _data.Players) player.SelectedLevels.clear();
    _selfPlayer->SelectedLevels.clear();
}

void LobbyState::Clear() {
    _introduction.Stop();
    _data = {};
    // The other players went with `_data` already; what this still empties is the own votes.
    ClearVotes();
}

void LobbyState::OnDisconnectedFromServer(const std::string& /*reason*/) {
    // A greeting may still be waiting for its two frames, and the connection it was meant for is
    // gone. The locks in `_data.Places` are kept.
    _introduction.Stop();
    _data.Players.clear();
    Changed.Raise();
}

void LobbyState::OnConnectionApproved() {
    _introduction = foundation::StartCoroutineGlobal(IntroduceSelf());
}

void LobbyState::OnOtherPlayerDisconnectedFromHost(const std::string& playerId) {
    Remove(playerId);
}

void LobbyState::OnPlayerDiscconected(QuilHost& /*host*/, const IRemotePlayer& remotePlayer,
                                      const std::string& /*reason*/) {
    Remove(remotePlayer.GetId());
}

void LobbyState::OnPlayerConnected(QuilHost& /*host*/, const IRemotePlayer& /*remotePlayer*/) {
    // The picture carries the locks and the players known so far, which a newcomer has no other
    // way to learn from this class.
    SendSelfPlayerUpdated();
}

Routine LobbyState::IntroduceSelf() {
    WAIT(EndOfFrame());
    WAIT(EndOfFrame());
    // The peer can become inactive during the two frames, so this is tested after the waits, and
    // the id is read after them too.
    if (!_peer->IsActive()) co_return;
    _selfPlayer->PeerId = _peer->Id();
    (*_sendNetworkMessage)(NetworkMessageType::ClientConnected, _selfPlayer);
}

// Decides by sender how much of a picture to accept. A client's picture without an entry for that
// client changes nothing and raises nothing.
void LobbyState::OnStateChanged(const std::string& senderId, const LobbyStateData& data) {
    if (_peer->IsOwnHost(senderId)) {
        _data = data;
        // Each entry is drawn, so a host that lists thousands could stall this game.
        if (_data.Players.size() > MaxPlayersCount) _data.Players.resize(MaxPlayersCount);
        // The host lists this device among its players, but `_data.Players` holds the others only.
        // Of four entries, one of them the own, three remain. `Remove` raises `Changed` even if it
        // finds no match, so this branch needs no raise of its own.
        Remove(_peer->Id());
    } else if (const auto own = std::ranges::find(data.Players, senderId, &ConnectedPlayer::PeerId);
               own != data.Players.end()) {
        // Locks and other players in a client's picture are ignored.
        ReceiveStateOfConnectedPlayer(senderId, *own);
    }
}

void LobbyState::ReceiveStateOfConnectedPlayer(const std::string& senderId,
                                               ConnectedPlayer player) {
    // The sender's id replaces whatever id the profile carries, so a message can alter no entry
    // but that of its sender.
    player.PeerId = senderId;
    // The host sends all profiles on in one message, which no single one may make too long.
    player.Name = player.ShownName();
    // Unknown names go first, so the size test below counts only names from `MultiplayerLevels`.
    std::erase_if(player.SelectedLevels,
                  [](const std::string& name) { return !FindMultiplayerLevel(name); });
    // There are three known levels, so a longer list must contain repeats and is dropped whole:
    // four times "Duel" leaves no votes, while a list of three or fewer stays as it is.
    if (player.SelectedLevels.size() > MultiplayerLevels.size()) player.SelectedLevels.clear();

    // A known player is replaced in place and a new one goes to the end. The order matters, as
    // `ConnectedPlayersPanel` hands out seats by it.
    const auto known = std::ranges::find(_data.Players, senderId, &ConnectedPlayer::PeerId);
    if (known == _data.Players.end()) _data.Players.push_back(std::move(player));
    else *known = std::move(player);
    Changed.Raise();
}

void LobbyState::Remove(const std::string& peerId) {
    std::erase_if(_data.Players,
                  [&](const ConnectedPlayer& player) { return player.PeerId == peerId; });
    Changed.Raise();
}

} // namespace ovelin::multiplayer
