/*
 * Flattens a game action into plain numbers and a type name, and gives these out as fields or as
 * text.
 */
#include "rules/level/serialized_move.h"

#include <fmt/core.h>

#include "engine/assets/json_codecs.h"
#include "rules/actions/game_action.h"

namespace ovelin::rules {

// The type name is copied into a string of the move's own, so the move does not depend on the
// action's lifetime. An action without a source socket gets `NoSource`, -1, since the field is a
// plain int.
SerializedMove SerializedMove::Of(const GameAction& action, int playerId, int roundNumber,
                                  int actionNumber) {
    return {.PlayerId = playerId,
            .RoundNumber = roundNumber,
            .ActionInRoundNumber = actionNumber,
            .ActionTypeName = std::string(action.TypeName()),
            .TargetSocketId = action.TargetSocketId(),
            .SourceSocketId = action.SourceSocketId().value_or(NoSource)};
}

void SerializedMove::Fields(FieldList& fields) {
    fields.Add("PlayerId", PlayerId)
        .Add("RoundNumber", RoundNumber)
        .Add("ActionInRoundNumber", ActionInRoundNumber)
        .Add("ActionTypeName", ActionTypeName)
        .Add("TargetSocketId", TargetSocketId)
        .Add("SourceSocketId", SourceSocketId);
}

// Leaves out the round and the action number, so two moves that differ only there give the same
// text.
std::string SerializedMove::ToString() const {
    return fmt::format("PlayerId: {}, ActionTypeName: {}, TargetSocketId: {}, SourceSocketId: {}",
                       PlayerId, ActionTypeName, TargetSocketId, SourceSocketId);
}

} // namespace ovelin::rules
