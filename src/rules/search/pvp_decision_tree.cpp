/*
 * Searches a battle by alpha-beta. `Maximize` takes the searcher's best rank, `Minimize` the
 * lowest that another player can bring about, and `AlphaBeta` picks between them by whose move it
 * is. Leaves are ranked for the searcher on both sides, so no sign is flipped. The bounds go down
 * by value, so narrowing them affects later siblings and their subtrees, not the caller.
 */
#include "rules/search/pvp_decision_tree.h"

#include <algorithm>

namespace ovelin::rules {

Ref<IGame> PvPDecisionTree::Prepare(IGame& game) const {
    // Before cloning: a clone may list its cells in another order, and the order breaks ties.
    game.Field().CurrentPlayer().InvalidatePossibleActions(game.Field(),
                                                           /*withoutDuplicates=*/true);
    return game.Clone();
}

PvPDecisionTree::BestLine PvPDecisionTree::FindBestLine(const IGame& start, int depth) {
    BestLine line;
    // Starts with the widest window, so that no finite rank is cut off at the root.
    AlphaBeta(&line, start, depth, -Infinity, Infinity);
    return line;
}

float PvPDecisionTree::AlphaBeta(BestLine* line, const IGame& game, int depth, float alpha,
                                 float beta) {
    if (IsLeaf(game, depth)) return Rank(game);
    // Asks who is to move instead of alternating, because an action may keep the turn.
    return IsSearcherToMove(game) ? Maximize(line, game, depth, alpha, beta)
                                  : Minimize(game, depth, alpha, beta);
}

float PvPDecisionTree::Maximize(BestLine* line, const IGame& game, int depth, float alpha,
                                float beta) {
    float best = -Infinity;
    for (const GameAction& action : game.Field().CurrentPlayer().PossibleActions()) {
        BestLine rest;
        const float rank = AlphaBeta(line ? &rest : nullptr, *Try(game, action),
                                     DepthAfter(action, depth), alpha, beta);
        if (rank > best) {
            best = rank;
            if (line) *line = Prepend(action, std::move(rest));
        }
        alpha = std::max(alpha, best);
        // The other side already has a reply that holds the searcher to beta. With beta 3 and a
        // rank of 5 here, it will avoid this position, so the remaining actions cannot matter.
        if (alpha >= beta || IsStopRequested()) break;
    }
    return best;
}

float PvPDecisionTree::Minimize(const IGame& game, int depth, float alpha, float beta) {
    float worst = Infinity;
    for (const GameAction& action : game.Field().CurrentPlayer().PossibleActions()) {
        const float rank =
            AlphaBeta(nullptr, *Try(game, action), DepthAfter(action, depth), alpha, beta);
        worst = std::min(worst, rank);
        beta = std::min(beta, worst);
        // The mirror case: with alpha 4, a reply of rank 2 makes this position worse than one the
        // searcher already has, and further replies could only lower it.
        if (beta <= alpha || IsStopRequested()) break;
    }
    return worst;
}

} // namespace ovelin::rules
