#pragma once

#include <memory>

#include "board/touch/game_action_performer.h"
#include "foundation/async/enumerator_lock.h"
#include "rules/game/game.h"
#include "rules/search/background_search.h"

namespace ovelin::board {
class IClearSocketHiglight;
}
namespace ovelin::campaign {
class ICampaign;
class ILevel;
class LevelData;
} // namespace ovelin::campaign
namespace ovelin::rules {
class BestActionsCalculator;
class GameActionHistory;
} // namespace ovelin::rules

namespace ovelin::match {

class HintState;
class MatchRoot;

/// Plays the best turn for the player. In a level that limits rounds it first takes back every move
/// since the last hint, and what it plays is there to stay: the level restarts from there.
class Hinter final : public Shared, public IDisposable {
public:
    Hinter(std::shared_ptr<const rules::BestActionsCalculator> bestActionsCalculator,
           std::shared_ptr<board::IGameActionPerformer> actionPerformer,
           std::shared_ptr<rules::IGame> game, std::shared_ptr<const MatchRoot> matchRoot,
           std::shared_ptr<rules::GameActionHistory> gameActionHistory,
           std::shared_ptr<foundation::EnumeratorLock> animationLock,
           std::shared_ptr<board::IClearSocketHiglight> selection,
           std::shared_ptr<HintState> hintState, std::shared_ptr<campaign::ILevel> level,
           std::shared_ptr<campaign::ICampaign> campaign,
           std::shared_ptr<campaign::LevelData> levelData);

    /// From a request until the turn is back with the player, or the game is over.
    bool IsHinting() const { return _isHinting; }
    bool NeedUndoBeforeHint() const;

    /// One request. It does nothing during another, or when the game is over. A search that fails
    /// is logged, and costs no hint.
    Routine HintAsync();
    /// Starts a request and returns at once.
    void Hint();

    /// Ends a request, stops its search and waits for that thread.
    void Dispose() override;

private:
    Routine FindHint();
    void StartCalculateHint();
    Routine ExecuteHint(std::vector<rules::GameAction> actions);
    bool HasGameEnded() const { return _isDisposed || _game->IsOver(); }

    std::shared_ptr<const rules::BestActionsCalculator> _bestActionsCalculator;
    std::shared_ptr<board::IGameActionPerformer> _actionPerformer;
    std::shared_ptr<rules::IGame> _game;
    std::shared_ptr<const MatchRoot> _matchRoot;
    std::shared_ptr<rules::GameActionHistory> _gameActionHistory;
    std::shared_ptr<foundation::EnumeratorLock> _animationLock;
    std::shared_ptr<board::IClearSocketHiglight> _selection;
    std::shared_ptr<HintState> _hintState;
    std::shared_ptr<campaign::ILevel> _level;
    std::shared_ptr<campaign::ICampaign> _campaign;
    std::shared_ptr<campaign::LevelData> _levelData;
    std::unique_ptr<rules::BackgroundSearch> _search;
    bool _isHinting = false;
    bool _isDisposed = false;
};

} // namespace ovelin::match
