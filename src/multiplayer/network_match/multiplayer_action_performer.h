#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "board/touch/game_action_performer.h"
#include "engine/container/initializable.h"
#include "engine/core/memory/shared.h"
#include "foundation/async/composite_disposable.h"

namespace ovelin::foundation {
class EnumeratorLock;
}

namespace ovelin::rules {
class IGame;
}

namespace ovelin::match {
class SpActionPerformer;
}

namespace ovelin::multiplayer {

class NetworkMessageReceiver;
class Peer;
struct SendNetworkMessage;

/// Keeps the boards of all peers equal: it sends the moves that are made here, and plays theirs.
///
/// A peer's move waits until those before it have ended. It is then played if it is that peer's
/// turn and the move is possible, and otherwise dropped with a warning. The turns of a player who
/// has left are passed, and the game ends when only such players could move.
class MultiplayerActionPerformer final : public Shared,
                                         public board::IGameActionPerformer,
                                         public IInitializable,
                                         public IDisposable {
public:
    MultiplayerActionPerformer(std::shared_ptr<match::SpActionPerformer> spActionPerformer,
                               std::shared_ptr<NetworkMessageReceiver> networkMessageReceiver,
                               std::shared_ptr<SendNetworkMessage> sendNetworkMessage,
                               std::shared_ptr<rules::IGame> game,
                               std::shared_ptr<foundation::EnumeratorLock> animationLock,
                               std::shared_ptr<const Peer> peer);

    void Initialize() override;

    void Perform(const rules::GameAction& action);
    /// The messages leave within this call. The state is always saved.
    Routine PerformAsync(std::vector<rules::GameAction> actions, bool saveState) override;

    void Dispose() override { _lifetime.Dispose(); }

private:
    struct ReceivedAction {
        std::string SenderId;
        rules::GameAction Action;
    };

    void Send(const rules::GameAction& action) const;
    Routine PlayForOtherPeers();
    bool IsCurrentPlayer(const std::string& peerId) const;
    bool HasCurrentPlayerLeft() const;
    void TryPerform(const ReceivedAction& received);
    Routine PassTurn();

    foundation::CompositeDisposable _lifetime;
    std::shared_ptr<match::SpActionPerformer> _spActionPerformer;
    std::shared_ptr<NetworkMessageReceiver> _receiver;
    std::shared_ptr<SendNetworkMessage> _sendNetworkMessage;
    std::shared_ptr<rules::IGame> _game;
    std::shared_ptr<foundation::EnumeratorLock> _animationLock;
    std::shared_ptr<const Peer> _peer;
    std::deque<ReceivedAction> _received;
    std::size_t _passesInARow = 0;
    int _actionAfterLastPass = 0;
};

} // namespace ovelin::multiplayer
