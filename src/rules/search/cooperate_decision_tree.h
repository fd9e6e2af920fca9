#pragma once

#include "rules/search/decision_tree.h"

namespace ovelin::rules {

/// The search of a puzzle: all players work for one rank, and the first win ends it.
class CooperateDecisionTree final : public DecisionTreeBase {
public:
    using DecisionTreeBase::DecisionTreeBase;

    /// Takes the current player's actions as they were last computed.
    Ref<IGame> Prepare(IGame& game) const override { return game.Clone(); }

private:
    BestLine FindBestLine(const IGame& start, int depth) override;
    float Build(BestLine& line, const IGame& game, int depth);

    bool _hasFoundWin = false;
};

} // namespace ovelin::rules
