#pragma once

#include <memory>
#include <typeinfo>

#include "rules/actions/game_action.h"
#include "rules/field/game_field.h"
#include "rules/game/game_events.h"

namespace ovelin::rules {

class IGameFinalizer;
class IGameStrategy;

/// A running game: the live one of a match, or a clone of it.
class IGame : public Counted {
public:
    virtual GameField& Field() const = 0;
    virtual bool IsOver() const = 0;
    virtual Event<>& GameOver() = 0;
    /// The class of the strategy that judges it.
    virtual const std::type_info& StrategyType() const = 0;

    /// Performs an action of the current player and, if that ends the turn, all that follows:
    /// bombs, jelly and frost, the choice of the next player, the end of the game. The caller sees
    /// to it that the action is possible, that no other is under way and that the game is not over.
    virtual Routine PerformAction(GameAction action) = 0;
    /// Ends the current player's turn without an action, with all that follows as above.
    virtual Routine PassTurn() = 0;

    /// A copy without views or subscribers, which plays without delay and needs no world. It shares
    /// nothing mutable with this game, so it may be handed to another thread.
    virtual Ref<IGame> Clone() const = 0;

    /// Reopens a finished game. The board stays as it is.
    virtual void Restart() = 0;
    /// Ends the game, and raises `GameOver` even if it had ended before.
    virtual void Stop() = 0;
};

/// A clone of `game` on which `action` has been performed.
Ref<IGame> PositionAfter(const IGame& game, const GameAction& action);

class Game final : public IGame {
public:
    Game(const IExecutor& executor, Ref<GameField> field, Ref<GameEvents> events,
         std::shared_ptr<const IGameStrategy> strategy,
         std::shared_ptr<const IGameFinalizer> finalizer);

    GameField& Field() const override { return *_field; }
    bool IsOver() const override { return _isOver; }
    Event<>& GameOver() override { return _gameOver; }
    const std::type_info& StrategyType() const override;

    Routine PerformAction(GameAction action) override;
    Routine PassTurn() override;
    Ref<IGame> Clone() const override;
    void Restart() override;
    void Stop() override;

private:
    Routine FinishAction();
    Routine LetIndependentCellsAct(IIndependentCell::Phase phase);

    const IExecutor& _executor;
    Ref<GameField> _field;
    Ref<GameEvents> _events;
    std::shared_ptr<const IGameStrategy> _strategy;
    std::shared_ptr<const IGameFinalizer> _finalizer;
    Event<> _gameOver;
    bool _isOver = false;
    bool _isClone = false;
};

} // namespace ovelin::rules
