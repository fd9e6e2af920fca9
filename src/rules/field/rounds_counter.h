#pragma once

#include "engine/core/event.h"

namespace ovelin::rules {

struct RoundChangedEventArgs {
    int PreviousRound = 0;
    int CurrentRound = 0;
};

/// How far a game has come. Both counters start at 1.
class IRoundsCounter {
public:
    virtual ~IRoundsCounter() = default;

    virtual int CurrentRound() const = 0;
    /// Counts turns, not the actions within one.
    virtual int CurrentAction() const = 0;
    virtual Event<RoundChangedEventArgs>& RoundChanged() = 0;
};

} // namespace ovelin::rules
