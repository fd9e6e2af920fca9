#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stop_token>
#include <vector>

#include "rules/strategies/game_strategy.h"

namespace ovelin::rules {

/// Finds the best turn of a game's current player: the actions that keep the turn, if any, and then
/// the one that passes it. There are none when the game is over or the player cannot act.
class IDecisionTree {
public:
    virtual ~IDecisionTree() = default;

    /// Both halves, on the caller's thread.
    std::vector<GameAction> GetActions(IGame& game) { return Search(*Prepare(game), {}); }

    /// The only step that touches the game, so it belongs on the game's thread. Gives the clone
    /// to search from.
    virtual Ref<IGame> Prepare(IGame& game) const = 0;
    /// On any thread. A search that is stopped returns soon, and with no action.
    virtual std::vector<GameAction> Search(const IGame& start, std::stop_token stop) = 0;

    /// On how many clones the last search performed an action.
    virtual std::int64_t PositionCount() const = 0;
};

/// Makes a tree that looks so many turns ahead. Actions that keep the turn do not count.
using DecisionTreeFactory = std::function<std::unique_ptr<IDecisionTree>(int depth)>;

/// An action, with the best that was found to follow it.
struct DecisionTreeNode : Pooled {
    explicit DecisionTreeNode(const GameAction& action) : Action(action) {}

    GameAction Action;
    std::unique_ptr<DecisionTreeNode> BestChild;
};

/// What both searches share: every action is tried on a clone, in the order of the player's list,
/// and of two equal ranks the earlier stays the best.
class DecisionTreeBase : public IDecisionTree {
public:
    DecisionTreeBase(int maxDepth, std::shared_ptr<const IGameStrategy> strategy)
        : _maxDepth(maxDepth), _strategy(std::move(strategy)) {}

    std::vector<GameAction> Search(const IGame& start, std::stop_token stop) final;
    std::int64_t PositionCount() const final { return _positionCount; }

protected:
    /// The best action from a position and those after it; null until one is found.
    using BestLine = std::unique_ptr<DecisionTreeNode>;

    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    virtual BestLine FindBestLine(const IGame& start, int depth) = 0;

    static bool IsLeaf(const IGame& game, int depth) { return depth <= 0 || game.IsOver(); }
    static int DepthAfter(const GameAction& action, int depth) {
        return action.SwitchPlayer() ? depth - 1 : depth;
    }
    static BestLine Prepend(const GameAction& action, BestLine rest);

    /// The position after `action`, which is counted.
    Ref<IGame> Try(const IGame& game, const GameAction& action);
    /// For the player who began the search.
    float Rank(const IGame& game) const;
    bool IsSearcherToMove(const IGame& game) const {
        return game.Field().CurrentPlayer().Id() == _maximazingPlayerId;
    }
    bool IsStopRequested() const { return _stop.stop_requested(); }
    const IGameStrategy& Strategy() const { return *_strategy; }

private:
    int _maxDepth;
    std::shared_ptr<const IGameStrategy> _strategy;
    int _maximazingPlayerId = 0;
    std::stop_token _stop;
    std::int64_t _positionCount = 0;
};

} // namespace ovelin::rules
