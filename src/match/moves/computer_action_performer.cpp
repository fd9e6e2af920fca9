/*
 * Drives the computer's turns as a small state machine that is stepped in every physics step.
 * `Listen` first asks whether the computer may move, then starts a search, waits for it or plays
 * its answer. The state is not stored but read from `_search`: null means idle, and a search
 * without a result is still calculating. Moves and passed turns run as global coroutines, and
 * while the shared animation lock is taken no new search starts.
 */
#include "match/moves/computer_action_performer.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "foundation/async/global_runner.h"
#include "foundation/helpers/scene_object_creation.h"
#include "match/match_root.h"
#include "rules/game/game_action_history.h"
#include "rules/search/best_actions_calculator.h"

namespace ovelin::match {

using namespace foundation;
using namespace rules;

ComputerActionPerformer::ComputerActionPerformer(
    const std::shared_ptr<const MatchRoot>& matchRoot, std::shared_ptr<IGame> game,
    std::shared_ptr<EnumeratorLock> animationLock,
    std::shared_ptr<board::IGameActionPerformer> actionPerformer,
    std::shared_ptr<const PlayerDataProvider> playerDataProvider,
    std::shared_ptr<const BestActionsCalculator> calculator,
    std::shared_ptr<const GameActionHistory> gameActionHistory)
    : _game(std::move(game)),
      _animationLock(std::move(animationLock)),
      _actionPerformer(std::move(actionPerformer)),
      _playerDataProvider(std::move(playerDataProvider)),
      _bestActionsCalculator(std::move(calculator)),
      _gameActionHistory(std::move(gameActionHistory)),
      _behaviour(
          SceneObjectCreation::CreateEmptyObjectWithComponent<Behaviour>(&matchRoot->Object())) {
    // The callback holds a bare `this`, so it must be cleared before this object goes away;
    // `Dispose` does that.
    _behaviour->OnFixedUpdate = [this] { Listen(); };
}

ComputerActionPerformer::MoveCalculationState ComputerActionPerformer::State() const {
    if (!_search) return MoveCalculationState::Idle;
    return _search->Result() ? MoveCalculationState::CompleteCalculation
                             : MoveCalculationState::Calculating;
}

void ComputerActionPerformer::Dispose() {
    _search.reset();
    if (!_behaviour) return;
    _behaviour->OnFixedUpdate = nullptr;
    _behaviour->Object().Destroy();
}

void ComputerActionPerformer::Listen() {
    if (!MayComputerMove()) {
        // Something else has the board, so an answer might no longer fit it.
        _search.reset();
        return;
    }
    switch (State()) {
        case MoveCalculationState::Idle: return CalculateActionsAsync();
        case MoveCalculationState::Calculating: return;
        case MoveCalculationState::CompleteCalculation: return PerformCalculatedActions();
    }
}

bool ComputerActionPerformer::MayComputerMove() const {
    // A finished game, a running animation, an undo or a turn of another kind of player gives
    // false, and `Listen` then throws the search away.
    if (_game->IsOver() || _animationLock->IsTaken() || _gameActionHistory->IsUndoing())
        return false;
    const PlayerData& player = _playerDataProvider->Get(_game->Field().CurrentPlayer().Id());
    return player.PlayerType == PlayerType::Computer;
}

void ComputerActionPerformer::CalculateActionsAsync() {
    GameField& field = _game->Field();
    field.CurrentPlayer().InvalidatePossibleActions(field, /*withoutDuplicates=*/true);
    _search = _bestActionsCalculator->StartCalculate(field.CurrentPlayer().Id(), *_game);
}

void ComputerActionPerformer::PerformCalculatedActions() {
    // Taken out before the reset, because `_search` is null afterwards and `State` reads as idle
    // again.
    SearchResult result = *_search->Result();
    _search.reset();
    // An error is logged but does not choose the branch below; only an empty action list passes
    // the turn.
    if (result.Error) LogError("The computer found no move: {}", Describe(result.Error));

    // No snapshot: an undo goes back to the one of the human move before this.
    if (result.Actions.empty()) StartCoroutineGlobal(PassTurn());
    else StartCoroutineGlobal(_actionPerformer->PerformAsync(std::move(result.Actions), false));
}

Routine ComputerActionPerformer::PassTurn() {
    // Held until the pass has finished, so `MayComputerMove` stays false and no search starts on a
    // half-passed turn.
    WAIT(_animationLock->Wait());
    WAIT(StartCoroutineGlobal(_game->PassTurn()));
    _animationLock->Release();
}

} // namespace ovelin::match
