#pragma once

#include <optional>

#include "rules/level/level_enums.h"

namespace ovelin::campaign {

/// Flags, which `|` combines.
enum class MatchStartReason {
    RestartSuccesLevel = 1,
    RestartUnsuccessLevel = 2,
    AutoRestart = 4,
    UserWant = 8,
};

constexpr MatchStartReason operator|(MatchStartReason left, MatchStartReason right) {
    return static_cast<MatchStartReason>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr bool HasFlag(MatchStartReason reason, MatchStartReason flag) {
    return (reason | flag) == reason;
}

/// Why a match starts.
struct MatchStartParameter {
    /// The goal of the level just won, when the player moves on from it.
    std::optional<rules::GameGoal> PreviousMatchGoal;
    campaign::MatchStartReason MatchStartReason = campaign::MatchStartReason::UserWant;
};

} // namespace ovelin::campaign
