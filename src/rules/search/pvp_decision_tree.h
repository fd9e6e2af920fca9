#pragma once

#include "rules/search/decision_tree.h"

namespace ovelin::rules {

/// The search of a battle: alpha-beta, in which every other player works against the searcher.
class PvPDecisionTree final : public DecisionTreeBase {
public:
    using DecisionTreeBase::DecisionTreeBase;

    /// Recomputes the current player's actions first.
    Ref<IGame> Prepare(IGame& game) const override;

private:
    BestLine FindBestLine(const IGame& start, int depth) override;

    /// `line` is null below the first move of another player, where only the rank matters.
    float AlphaBeta(BestLine* line, const IGame& game, int depth, float alpha, float beta);
    float Maximize(BestLine* line, const IGame& game, int depth, float alpha, float beta);
    float Minimize(const IGame& game, int depth, float alpha, float beta);
};

} // namespace ovelin::rules
