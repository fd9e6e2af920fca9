/*
 * Chooses the actions of a turn by a search or, for a hint, from a recorded solution if its moves
 * fit the board. The record is looked up on the caller's thread in both hint methods, and a search
 * begins only when that gives no answer. The Start methods wrap a ready answer in the same type as
 * a running search, so a caller can treat both alike.
 */
#include "rules/search/best_actions_calculator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "rules/strategies/target_strategies.h"

namespace ovelin::rules {

BestActionsCalculator::BestActionsCalculator(DecisionTreeFactory decisionTreeFactory,
                                             PlayerDataProvider players,
                                             std::vector<SerializedMove> recordedSolution,
                                             const IRoundsLimit& roundsLimit)
    : _decisionTreeFactory(std::move(decisionTreeFactory)), _players(std::move(players)) {
    // With no limit on rounds the record stays empty, which makes `FindRecordedActions` give up at
    // once.
    if (!roundsLimit.NeedLimitRounds()) return;
    _recordedSolution = std::move(recordedSolution);
    // Stable, so moves with the same number keep their recorded order. Rounds may stay mixed,
    // because the lookup filters by round.
    std::ranges::stable_sort(_recordedSolution, {}, &SerializedMove::ActionInRoundNumber);
}

std::vector<GameAction> BestActionsCalculator::Calculate(int playerId, IGame& game) const {
    return _decisionTreeFactory(GetDepth(playerId))->GetActions(game);
}

std::vector<GameAction> BestActionsCalculator::CalculateHint(int playerId, IGame& game) const {
    auto recorded = FindRecordedActions(playerId, game);
    // Tests whether there is a list, not whether it has entries: an empty one means that nothing
    // is recorded for this player and round, and it is returned as the hint.
    return recorded ? std::move(*recorded) : Calculate(playerId, game);
}

std::unique_ptr<BackgroundSearch> BestActionsCalculator::StartCalculate(int playerId,
                                                                        IGame& game) const {
    try {
        return std::make_unique<BackgroundSearch>(_decisionTreeFactory(GetDepth(playerId)), game);
    } catch (...) {
        // The depth lookup, the factory and the cloning run on this thread, outside the worker's
        // own catch. Their error is packed up as though the search had thrown it.
        return std::make_unique<BackgroundSearch>(SearchResult{.Error = std::current_exception()});
    }
}

std::unique_ptr<BackgroundSearch> BestActionsCalculator::StartCalculateHint(int playerId,
                                                                            IGame& game) const {
    auto recorded = FindRecordedActions(playerId, game);
    if (!recorded) return StartCalculate(playerId, game);
    return std::make_unique<BackgroundSearch>(SearchResult{.Actions = std::move(*recorded)});
}

bool BestActionsCalculator::MoveIsEqualToAction(const IGame& game, const GameAction& action,
                                                const SerializedMove& move) {
    if (action.TypeName() != move.ActionTypeName) return false;
    if (action.TargetSocketId() != move.TargetSocketId) return false;

    // Only in a puzzle does it matter whose offspring fills a socket.
    const bool isPuzzle = game.StrategyType() == typeid(FriendsOccupyTargetSocketsStrategy);
    // Type and target already agree here, so outside a puzzle an action that has a `Reproduct`
    // value fits from any source: a record that names source 5 also accepts the one from 6.
    if (!isPuzzle && action.Reproduct().has_value()) return true;
    // A record without a source accepts any.
    return move.SourceSocketId == SerializedMove::NoSource ||
           action.SourceSocketId() == move.SourceSocketId;
}

std::optional<std::vector<GameAction>> BestActionsCalculator::FindRecordedActions(
    int playerId, IGame& game) const {
    if (_recordedSolution.empty()) return std::nullopt;

    const GameField& field = game.Field();
    field.CurrentPlayer().InvalidatePossibleActions(field, /*withoutDuplicates=*/false);
    // Taken after the recomputation, which renews the list that this span looks into.
    const std::span<const GameAction> possible = field.CurrentPlayer().PossibleActions();

    std::vector<GameAction> actions;
    for (const SerializedMove& move : _recordedSolution) {
        if (move.RoundNumber != field.CurrentRound() || move.PlayerId != playerId) continue;

        const auto fits = [&](const GameAction& action) {
            return MoveIsEqualToAction(game, action, move);
        };
        // No match means that the board has left the recorded path, and several leave the choice
        // open. Either way the moves gathered so far are dropped too, so a hint is never half a
        // record. Nothing is performed between the moves, so each is matched against the same
        // position.
        if (const auto count = std::ranges::count_if(possible, fits); count != 1) {
            LogInfo("The recorded move ({}) fits {} possible actions", move.ToString(), count);
            return std::nullopt;
        }
        actions.push_back(*std::ranges::find_if(possible, fits));
    }
    return actions;
}

} // namespace ovelin::rules
