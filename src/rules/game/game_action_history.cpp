/*
 * Takes the live game back through a stack of its clones. Each step pops the newest one, restores
 * the residents, then the turn, and raises Restored. UndoAction repeats the step until a human is
 * to move or the stack is empty, and the public routines differ in how many snapshots they drop or
 * undos they chain.
 */
#include "rules/game/game_action_history.h"

#include "foundation/async/flag_scope.h"
#include "foundation/async/global_runner.h"
#include "foundation/async/multiple_enumerators.h"
#include "rules/game/field_restoring.h"

namespace ovelin::rules {

using foundation::FlagScope;
using foundation::StartCoroutineGlobal;

GameActionHistory::GameActionHistory(IGame& game, PlayerDataProvider players,
                                     std::shared_ptr<IUndoListener> listener)
    : _game(game), _players(std::move(players)), _listener(std::move(listener)) {}

Routine GameActionHistory::UndoActionAsync() {
    while (_isUndoing) WAIT(NextFrame());
    WAIT(UndoAndCount());
}

Routine GameActionHistory::RestartAsync() {
    while (_isUndoing) WAIT(NextFrame());
    // Keeps the oldest snapshot. On an empty stack, resizing would add a null one instead.
    if (CanUndoAction()) _gameStates.resize(1);
    WAIT(UndoAndCount());
}

Routine GameActionHistory::UndoWhileTrueAsync(std::function<bool()> needUndo) {
    if (!CanUndoAction() || !needUndo()) co_return;

    const FlagScope undoing(_isUndoing);
    _listener->PlayUndoSound();
    while (CanUndoAction() && needUndo()) WAIT(UndoAction());
}

Routine GameActionHistory::UndoAndCount() {
    // Checked after the caller's wait, as the undo before it may have used up the stack.
    if (!CanUndoAction()) co_return;

    const FlagScope undoing(_isUndoing);
    _listener->PlayUndoSound();
    _listener->CountUndo();
    WAIT(StartCoroutineGlobal(UndoAction()));
}

Routine GameActionHistory::UndoAction() {
    // If the newest two snapshots are computer turns and the third a human one, this takes three
    // steps.
    while (CanUndoAction()) {
        WAIT(StartCoroutineGlobal(UndoOneAction()));
        const PlayerData& player = _players.Get(_game->Field().CurrentPlayer().Id());
        if (player.PlayerType == PlayerType::Human) break;
    }
}

Routine GameActionHistory::UndoOneAction() {
    // Moved out of the stack first, so that a Dispose during the wait cannot destroy the snapshot
    // in use.
    const Ref<IGame> snapshot = std::move(_gameStates.back());
    _gameStates.pop_back();

    GameField& live = _game->Field();
    WAIT(foundation::MultipleEnumerators::WhenAll(RestoreResidents(live, snapshot->Field())));
    RestoreTurn(live, snapshot->Field());
    Restored.Raise();
}

} // namespace ovelin::rules
