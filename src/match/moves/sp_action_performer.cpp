/*
 * Runs a list of actions one after another and holds the animation lock for the whole sequence.
 * `Perform` sends a single action through the same routine with a snapshot, and `Dispose` sets a
 * flag that new calls and the running loop both check.
 */
#include "match/moves/sp_action_performer.h"

#include "foundation/async/global_runner.h"
#include "rules/game/game_action_history.h"

namespace ovelin::match {

using foundation::StartCoroutineGlobal;

SpActionPerformer::SpActionPerformer(std::shared_ptr<foundation::EnumeratorLock> animationLock,
                                     std::shared_ptr<rules::IGame> game,
                                     std::shared_ptr<rules::GameActionHistory> gameActionHistory)
    : _animationLock(std::move(animationLock)),
      _game(std::move(game)),
      _gameActionHistory(std::move(gameActionHistory)) {}

Routine SpActionPerformer::PerformAsync(std::vector<rules::GameAction> actions, bool saveState) {
    if (_isDisposed) co_return;
    if (saveState) _gameActionHistory->SaveState();

    WAIT(_animationLock->Wait());
    for (const rules::GameAction& action : actions) {
        // Checked before each action: if the second of three ends the game, the third is not
        // started, and the lock is still released below.
        if (_isDisposed || _game->IsOver()) break;
        _runningAction = StartCoroutineGlobal(_game->PerformAction(action));
        WAIT(_runningAction);
    }
    _animationLock->Release();
}

void SpActionPerformer::Perform(const rules::GameAction& action) {
    StartCoroutineGlobal(PerformAsync({action}, /*saveState=*/true));
}

void SpActionPerformer::Dispose() {
    // Set before the stop, so that the loop starts no further action.
    _isDisposed = true;
    _runningAction.Stop();
}

} // namespace ovelin::match
