#include "multiplayer/network_match/multiplayer_action_performer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/async/enumerator_lock.h"
#include "foundation/async/global_runner.h"
#include "match/moves/sp_action_performer.h"
#include "multiplayer/connection/peer.h"
#include "multiplayer/messages/network_message_receiver.h"
#include "multiplayer/messages/wire_types.h"
#include "rules/field/game_field.h"
#include "rules/game/game.h"

namespace ovelin::multiplayer {

MultiplayerActionPerformer::MultiplayerActionPerformer(
    std::shared_ptr<match::SpActionPerformer> spActionPerformer,
    std::shared_ptr<NetworkMessageReceiver> networkMessageReceiver,
    std::shared_ptr<SendNetworkMessage> sendNetworkMessage, std::shared_ptr<rules::IGame> game,
    std::shared_ptr<foundation::EnumeratorLock> animationLock, std::shared_ptr<const Peer> peer)
    : _spActionPerformer(std::move(spActionPerformer)),
      _receiver(std::move(networkMessageReceiver)),
      _sendNetworkMessage(std::move(sendNetworkMessage)),
      _game(std::move(game)),
      _animationLock(std::move(animationLock)),
      _peer(std::move(peer)) {}

void MultiplayerActionPerformer::Initialize() {
    const auto enqueue = [this](const std::string& senderId, const foundation::TypedObject& data) {
        // Counted by sender, so that one who floods cannot crowd out another's move.
        const auto waiting = std::ranges::count(_received, senderId, &ReceivedAction::SenderId);
        if (std::cmp_less(waiting, NetworkMessageReceiver::MaxHeld))
            _received.push_back({senderId, ActionOfPayload(data)});
    };
    const DisposablePtr handler =
        _receiver->RegisterMessageHandler(NetworkMessageType::GameAction, enqueue);
    _lifetime.Add(handler);
    // Whatever comes after the end belongs to the rematch.
    _lifetime.Add(_game->GameOver().Subscribe([handler] { handler->Dispose(); }));
    _lifetime.Add(
        [playing = foundation::StartCoroutineGlobal(PlayForOtherPeers())] { playing.Stop(); });
}

void MultiplayerActionPerformer::Perform(const rules::GameAction& action) {
    _spActionPerformer->Perform(action);
    Send(action);
}

Routine MultiplayerActionPerformer::PerformAsync(std::vector<rules::GameAction> actions,
                                                 bool /*saveState*/) {
    for (const rules::GameAction& action : actions) Send(action);
    return _spActionPerformer->PerformAsync(std::move(actions), /*saveState=*/true);
}

void MultiplayerActionPerformer::Send(const rules::GameAction& action) const {
    // The board still takes touches while the wipe closes on a match that was quit.
    if (_peer->IsActive())
        (*_sendNetworkMessage)(NetworkMessageType::GameAction, ToPayload(action));
}

Routine MultiplayerActionPerformer::PlayForOtherPeers() {
    while (true) {
        // First, since the board is still empty when this begins.
        WAIT(NextFrame());
        while (!_game->IsOver() && !_animationLock->IsTaken()) {
            // All that a player sent has arrived before the news that it left.
            const bool hasMoved = !_received.empty() && IsCurrentPlayer(_received.front().SenderId);
            if (!hasMoved && HasCurrentPlayerLeft()) {
                WAIT(PassTurn());
                break;
            }
            if (_received.empty()) break;
            TryPerform(_received.front());
            _received.pop_front();
        }
    }
}

bool MultiplayerActionPerformer::IsCurrentPlayer(const std::string& peerId) const {
    return PeerExtensions::HashOfPeerId(peerId) == _game->Field().CurrentPlayer().Id();
}

bool MultiplayerActionPerformer::HasCurrentPlayerLeft() const {
    if (!_peer->IsActive() || _game->Field().CurrentPlayer().IsLocal()) return false;
    // With nobody left, there is no match to carry on.
    const std::vector<std::string> others = _peer->OtherPeerIds();
    return !others.empty() && std::ranges::none_of(others, [this](const std::string& id) {
        return IsCurrentPlayer(id);
    });
}

void MultiplayerActionPerformer::TryPerform(const ReceivedAction& received) {
    rules::GameField& field = _game->Field();
    rules::Player& player = field.CurrentPlayer();
    if (player.IsLocal() || !IsCurrentPlayer(received.SenderId)) {
        return LogWarning("A move of {} was dropped: it is not their turn", received.SenderId);
    }

    player.InvalidatePossibleActions(field, /*withoutDuplicates=*/false);
    const auto possible = player.PossibleActions();
    const auto found = std::ranges::find(possible, received.Action);
    if (found == possible.end())
        return LogWarning("A move of {} was dropped: it is not possible", received.SenderId);
    // Ours, not theirs: equal actions may differ in what follows from the board.
    _spActionPerformer->Perform(*found);
}

Routine MultiplayerActionPerformer::PassTurn() {
    WAIT(_animationLock->Wait());
    const rules::GameField& field = _game->Field();
    if (field.CurrentAction() != _actionAfterLastPass) _passesInARow = 0;
    WAIT(_game->PassTurn());
    _actionAfterLastPass = field.CurrentAction();

    // Counted, so that all peers stop at the same turn, whenever they heard who has left.
    const bool hasComeFullCircle = ++_passesInARow == field.PlayerChain().Count();
    if (hasComeFullCircle && !_game->IsOver()) _game->Stop();
    _animationLock->Release();
}

} // namespace ovelin::multiplayer
