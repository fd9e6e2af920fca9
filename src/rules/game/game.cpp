/*
 * Drives one game from action to action. PerformAction executes the action and either hands the
 * turn back to the same player or goes on to FinishAction, where PassTurn starts directly.
 * FinishAction lets the independent cells act, switches the player, judges the game, runs the
 * finalizer if nobody can move, and only then reports and stops. A clone runs the same code with
 * its own field and events, and shares just the constant strategy and finalizer.
 */
#include "rules/game/game.h"

#include "rules/game/finalizers.h"
#include "rules/residents/basic_cell.h"
#include "rules/strategies/game_strategy.h"

namespace ovelin::rules {

Ref<IGame> PositionAfter(const IGame& game, const GameAction& action) {
    Ref<IGame> next = game.Clone();
    // The result is dropped because the new position is read from the clone itself, which the
    // default executor has played on by the time this returns.
    static_cast<void>(foundation::DefaultExecutor::Instance.Execute(next->PerformAction(action)));
    return next;
}

Game::Game(const IExecutor& executor, Ref<GameField> field, Ref<GameEvents> events,
           std::shared_ptr<const IGameStrategy> strategy,
           std::shared_ptr<const IGameFinalizer> finalizer)
    : _executor(executor),
      _field(std::move(field)),
      _events(std::move(events)),
      _strategy(std::move(strategy)),
      _finalizer(std::move(finalizer)) {}

const std::type_info& Game::StrategyType() const {
    // Through a reference, typeid gives the class of the object rather than that of the pointer.
    const IGameStrategy& strategy = *_strategy;
    return typeid(strategy);
}

Routine Game::PerformAction(GameAction action) {
    const bool endsTurn = action.SwitchPlayer();
    _events->RaiseActionStarted(endsTurn);
    WAIT(_executor.Execute(action.ExecuteIn(*_field, _executor)));

    if (!endsTurn) {
        Player& player = _field->CurrentPlayer();
        // The action has changed the board, so the list from before it no longer holds.
        player.InvalidatePossibleActions(*_field, /*withoutDuplicates=*/true);
        // With nothing left to do, the turn ends after all. Listeners then get a start that
        // announced no change of round, followed by a completion that reports one.
        if (!player.PossibleActions().empty()) {
            _events->RaiseActionCompleted(/*playerSwitched=*/false);
            co_return;
        }
    }
    WAIT(FinishAction());
}

Routine Game::PassTurn() {
    _events->RaiseActionStarted(/*willChangeRound=*/true);
    WAIT(FinishAction());
}

Routine Game::FinishAction() {
    if (_field->IndependentCellsCount() > 0) {
        // Each phase is awaited in full, so the others act on the board that the bombs have left.
        WAIT(LetIndependentCellsAct(IIndependentCell::Phase::Bombs));
        WAIT(LetIndependentCellsAct(IIndependentCell::Phase::Others));
    }

    const bool isBlocked = !_field->PlayerChain().TrySwitchToNextPlayer(*_field);
    // The strategy is asked before the finalizer runs, so it judges the board without the cells
    // that a finalizer adds. A blocked game is over whatever the strategy says.
    const bool isOver = _strategy->IsGameOver(*this) || isBlocked;
    if (isBlocked) {
        WAIT(_executor.Execute(_isClone ? _finalizer->FinishClone(*_field)
                                        : _finalizer->FinishGame(*_field, _executor)));
    }

    _field->PlayerChain().CountTurnInInventories();
    _events->RaiseActionCompleted(/*playerSwitched=*/true);
    if (isOver) Stop();
}

Routine Game::LetIndependentCellsAct(IIndependentCell::Phase phase) {
    PooledVector<Routine> acts;
    for (IIndependentCell* cell : _field->GetIndependentCells()) {
        if (cell->ActingPhase() == phase) acts.push_back(cell->Act(*_field));
    }
    return _executor.WhenAll(acts);
}

Ref<IGame> Game::Clone() const {
    auto clone = MakeRef<Game>(foundation::DefaultExecutor::Instance,
                               _field->Clone(_field->PlayerChain().Clone()), MakeRef<GameEvents>(),
                               _strategy, _finalizer);
    clone->_isOver = _isOver;
    // Makes FinishAction choose FinishClone over FinishGame.
    clone->_isClone = true;
    return clone;
}

void Game::Restart() {
    _isOver = false;
    for (const ISocketResident* resident : _field->GetAllResidents()) {
        const auto* cell = resident->As<BasicCell>();
        if (cell && cell->CellView()) cell->CellView()->TurnOffEmotion();
    }
}

void Game::Stop() {
    // Set before the event, so that subscribers already find the game over.
    _isOver = true;
    _gameOver.Raise();
}

} // namespace ovelin::rules
