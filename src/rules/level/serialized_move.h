#pragma once

#include <string>

#include "engine/assets/fields.h"

namespace ovelin::rules {

class GameAction;

/// One move of a level's recorded solution.
struct SerializedMove {
    static constexpr int NoSource = -1;

    int PlayerId = 0;
    int RoundNumber = 0;
    /// Orders the moves of one player within one round.
    int ActionInRoundNumber = 0;
    std::string ActionTypeName;
    int TargetSocketId = 0;
    int SourceSocketId = NoSource;

    static SerializedMove Of(const GameAction& action, int playerId, int roundNumber,
                             int actionNumber);

    void Fields(FieldList& fields);
    std::string ToString() const;
};

} // namespace ovelin::rules
