#pragma once

#include <cstddef>

#include "engine/core/memory/pooled_vector.h"
#include "rules/actions/game_action.h"

namespace ovelin::rules {

using ActionList = PooledVector<GameAction>;

/// Appends the actions of one owner's cells to a list. It can leave out a reproduction into a
/// socket that an earlier one fills already, since both lead to the same board.
class ActionCollector {
public:
    /// Keeps every action.
    explicit ActionCollector(ActionList& actions) : _actions(actions) {}
    /// Drops duplicates. Every target's id must be less than `tableSize`.
    ActionCollector(ActionList& actions, std::size_t tableSize)
        : _actions(actions), _targets(tableSize) {}

    void Add(const MoveAction& action) { _actions.emplace_back(action); }
    void Add(const ReproductAction& action) {
        if (Claim(action.TargetSocketId())) _actions.emplace_back(action);
    }
    void Add(const GameAction& action) {
        const bool isReproduction = action.Reproduct().value_or(false);
        if (!isReproduction || Claim(action.TargetSocketId())) _actions.push_back(action);
    }

private:
    // Not `bool`, which a vector would pack into slower bits.
    enum class Target : unsigned char { Open, Claimed };

    bool Claim(int socketId) {
        return _targets.empty() ||
               std::exchange(_targets[socketId], Target::Claimed) == Target::Open;
    }

    ActionList& _actions;
    PooledVector<Target> _targets;
};

} // namespace ovelin::rules
