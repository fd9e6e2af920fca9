#pragma once

#include <functional>
#include <memory>

#include "board/touch/game_action_performer.h"
#include "engine/scene/component.h"
#include "foundation/async/enumerator_lock.h"
#include "rules/game/game.h"
#include "rules/search/background_search.h"

namespace ovelin::rules {
class BestActionsCalculator;
class GameActionHistory;
class PlayerDataProvider;
} // namespace ovelin::rules

namespace ovelin::match {

class MatchRoot;

/// Plays the computer's turns. It looks at the game in every physics step from its creation until
/// it is disposed, and thinks on another thread meanwhile. A player for whom the search finds
/// nothing, or fails, passes the turn.
class ComputerActionPerformer final : public Shared, public IDisposable {
public:
    enum class MoveCalculationState { Idle = 0, Calculating = 1, CompleteCalculation = 2 };

    ComputerActionPerformer(const std::shared_ptr<const MatchRoot>& matchRoot,
                            std::shared_ptr<rules::IGame> game,
                            std::shared_ptr<foundation::EnumeratorLock> animationLock,
                            std::shared_ptr<board::IGameActionPerformer> actionPerformer,
                            std::shared_ptr<const rules::PlayerDataProvider> playerDataProvider,
                            std::shared_ptr<const rules::BestActionsCalculator> calculator,
                            std::shared_ptr<const rules::GameActionHistory> gameActionHistory);

    MoveCalculationState State() const;

    /// Stops a running search and waits for its thread.
    void Dispose() override;

private:
    class Behaviour final : public Component {
    public:
        std::function<void()> OnFixedUpdate;

    private:
        void OnPhysicsStep() override {
            if (OnFixedUpdate) OnFixedUpdate();
        }
    };

    void Listen();
    bool MayComputerMove() const;
    void CalculateActionsAsync();
    void PerformCalculatedActions();
    Routine PassTurn();

    std::shared_ptr<rules::IGame> _game;
    std::shared_ptr<foundation::EnumeratorLock> _animationLock;
    std::shared_ptr<board::IGameActionPerformer> _actionPerformer;
    std::shared_ptr<const rules::PlayerDataProvider> _playerDataProvider;
    std::shared_ptr<const rules::BestActionsCalculator> _bestActionsCalculator;
    std::shared_ptr<const rules::GameActionHistory> _gameActionHistory;
    Handle<Behaviour> _behaviour;
    std::unique_ptr<rules::BackgroundSearch> _search;
};

} // namespace ovelin::match
