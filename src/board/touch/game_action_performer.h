#pragma once

#include <vector>

#include "engine/core/routines/routine.h"
#include "rules/actions/game_action.h"

namespace ovelin::board {

/// The one way by which moves reach the game of a match.
class IGameActionPerformer {
public:
    virtual ~IGameActionPerformer() = default;

    /// Performs the actions in turn under the animation lock. `saveState` lets them be undone.
    virtual Routine PerformAsync(std::vector<rules::GameAction> actions, bool saveState) = 0;
};

} // namespace ovelin::board
