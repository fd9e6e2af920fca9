/*
 * Holds the common frame of the searches. `Search` first stores the searcher's id and the stop
 * token, which `Rank` and the other helpers read, then lets the subclass find a line and cuts it
 * down to one turn.
 */
#include "rules/search/decision_tree.h"

namespace ovelin::rules {

std::vector<GameAction> DecisionTreeBase::Search(const IGame& start, std::stop_token stop) {
    _maximazingPlayerId = start.Field().CurrentPlayer().Id();
    _stop = std::move(stop);
    _positionCount = 0;

    const BestLine line = FindBestLine(start, _maxDepth);
    // A stopped search has compared just part of the tree, so its line is dropped.
    if (IsStopRequested()) return {};

    std::vector<GameAction> turn;
    for (const DecisionTreeNode* node = line.get(); node; node = node->BestChild.get()) {
        turn.push_back(node->Action);
        // The line may run on into later turns. Keep, keep, pass, reply gives the first three
        // actions.
        if (node->Action.SwitchPlayer()) break;
    }
    return turn;
}

DecisionTreeBase::BestLine DecisionTreeBase::Prepend(const GameAction& action, BestLine rest) {
    auto node = std::make_unique<DecisionTreeNode>(action);
    node->BestChild = std::move(rest);
    return node;
}

Ref<IGame> DecisionTreeBase::Try(const IGame& game, const GameAction& action) {
    ++_positionCount;
    return PositionAfter(game, action);
}

float DecisionTreeBase::Rank(const IGame& game) const {
    const Player& searcher = game.Field().PlayerChain().GetPlayer(_maximazingPlayerId);
    return _strategy->GetRankForPlayer(searcher, game);
}

} // namespace ovelin::rules
