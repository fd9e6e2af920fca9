#pragma once

#include "engine/core/event.h"
#include "engine/core/memory/counted.h"

namespace ovelin::rules {

struct ActionStartedEventArgs {
    /// Whether the action ends its player's turn.
    bool WillChangedRound = false;
};

struct ActionCompletedEventArgs {
    /// Whether the turn has ended, even if the same player moves again.
    bool PlayerSwitched = false;
};

/// What one game tells about its actions.
class GameEvents final : public Counted {
public:
    Event<ActionStartedEventArgs> ActionStarted;
    /// Comes before the game is marked over.
    Event<ActionCompletedEventArgs> ActionCompleted;

    void RaiseActionStarted(bool willChangeRound) { ActionStarted.Raise({willChangeRound}); }
    void RaiseActionCompleted(bool playerSwitched) { ActionCompleted.Raise({playerSwitched}); }
};

} // namespace ovelin::rules
