/*
 * Stores actions by the id of their target socket, and wraps such a store to hold back those that
 * a filter refuses.
 */
#include "board/touch/highlighted_actions.h"

namespace ovelin::board {

using rules::GameAction;

void SpHighlightedActions::Add(const GameAction& action) {
    _highlightedActions.insert_or_assign(action.TargetSocketId(), action);
}

std::optional<GameAction> SpHighlightedActions::Get(int targetSocketId) const {
    const auto found = _highlightedActions.find(targetSocketId);
    if (found == _highlightedActions.end()) return std::nullopt;
    return found->second;
}

std::vector<int> SpHighlightedActions::All() const {
    std::vector<int> targets;
    // The map is ordered, so the ids come out ascending.
    for (const auto& [target, action] : _highlightedActions) targets.push_back(target);
    return targets;
}

std::optional<GameAction> TrainHighlightedActions::Get(int targetSocketId) const {
    const std::optional<GameAction> action = _inner->Get(targetSocketId);
    // The filter is tested first because calling an empty `std::function` throws.
    if (action && _filter && !_filter(*action)) return std::nullopt;
    return action;
}

} // namespace ovelin::board
