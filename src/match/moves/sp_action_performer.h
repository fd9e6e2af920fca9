#pragma once

#include <memory>
#include <vector>

#include "board/touch/game_action_performer.h"
#include "foundation/async/enumerator_lock.h"
#include "rules/game/game.h"

namespace ovelin::rules {
class GameActionHistory;
}

namespace ovelin::match {

/// Plays moves on the live game, one sequence at a time. An action that fails is logged, and the
/// next one follows. What is left of a sequence when the game or the match ends is dropped.
class SpActionPerformer final : public Shared,
                                public board::IGameActionPerformer,
                                public IDisposable {
public:
    SpActionPerformer(std::shared_ptr<foundation::EnumeratorLock> animationLock,
                      std::shared_ptr<rules::IGame> game,
                      std::shared_ptr<rules::GameActionHistory> gameActionHistory);

    /// The snapshot is taken, and the lock asked for, in the routine's first step.
    Routine PerformAsync(std::vector<rules::GameAction> actions, bool saveState) override;
    /// Starts one action that can be undone, and returns at once.
    void Perform(const rules::GameAction& action);

    void Dispose() override;

private:
    std::shared_ptr<foundation::EnumeratorLock> _animationLock;
    std::shared_ptr<rules::IGame> _game;
    std::shared_ptr<rules::GameActionHistory> _gameActionHistory;
    RoutineHandle _runningAction;
    bool _isDisposed = false;
};

} // namespace ovelin::match
