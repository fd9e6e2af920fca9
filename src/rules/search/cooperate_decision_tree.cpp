/*
 * Searches depth first and takes the highest rank at each level, whoever is to move, always ranked
 * for the player who began. The win flag is shared by the whole recursion and cleared for each
 * search; once it is set, the loops on all levels stop.
 */
#include "rules/search/cooperate_decision_tree.h"

namespace ovelin::rules {

CooperateDecisionTree::BestLine CooperateDecisionTree::FindBestLine(const IGame& start, int depth) {
    _hasFoundWin = false;
    BestLine line;
    Build(line, start, depth);
    return line;
}

float CooperateDecisionTree::Build(BestLine& line, const IGame& game, int depth) {
    if (IsLeaf(game, depth)) {
        if (game.IsOver() && Strategy().GetWinner(game.Field())) _hasFoundWin = true;
        return Rank(game);
    }

    float best = -Infinity;
    for (const GameAction& action : game.Field().CurrentPlayer().PossibleActions()) {
        // Checked before a try rather than after it, so the rank of the winning line is still
        // compared on each level on the way up.
        if (_hasFoundWin || IsStopRequested()) break;
        BestLine rest;
        const float rank = Build(rest, *Try(game, action), DepthAfter(action, depth));
        if (rank > best) {
            best = rank;
            line = Prepend(action, std::move(rest));
        }
    }
    return best;
}

} // namespace ovelin::rules
