#pragma once

#include "foundation/serialization/typed_object.h"
#include "rules/actions/game_action.h"

namespace ovelin::multiplayer {

/// Makes the messages and their payloads known to the current world's typed JSON.
void RegisterWireTypes();

foundation::TypedObject ToPayload(const rules::GameAction& action);
/// Throws `InvalidCastError` for a payload that is no action.
rules::GameAction ActionOfPayload(const foundation::TypedObject& payload);

} // namespace ovelin::multiplayer
