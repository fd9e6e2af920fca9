#pragma once

#include <memory>
#include <vector>

#include "engine/container/scope.h"
#include "engine/core/random.h"
#include "engine/scene/system.h"
#include "rules/search/best_actions_calculator.h"

namespace ovelin::test {

/// A calculator like that of a match, but with these trees.
rules::BestActionsCalculator CalculatorOf(Scope& match, rules::DecisionTreeFactory trees);

/// Makes every search of every match take a number of frames that depends on a seed, and not on the
/// machine. A search still runs on its own thread: a quick one is held back, and the frame waits
/// for a slow one.
class SteadyThinking final : public ISystem {
public:
    /// `findMatch` gives the scope of the current match, or null.
    SteadyThinking(std::function<Scope*()> findMatch, int seed, int mostFrames)
        : _findMatch(std::move(findMatch)), _random(seed), _mostFrames(mostFrames) {}

    void OnPhase(FramePhase phase) override;

private:
    class Thought;
    class Tree;

    void Pace(Scope& match);

    std::function<Scope*()> _findMatch;
    Random _random;
    int _mostFrames;
    std::weak_ptr<Scope> _pacedMatch;
    std::vector<std::shared_ptr<Thought>> _thoughts;
};

} // namespace ovelin::test
