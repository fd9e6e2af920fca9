#pragma once

#include <vector>

#include "engine/core/routines/routine.h"

// The two halves of bringing a field back to a saved field of the same level.

namespace ovelin::rules {

class GameField;

/// Removes the residents that `saved` lacks and adds those that it has, within this call.
/// Gives the routines that fade their views out and in.
std::vector<Routine> RestoreResidents(GameField& field, const GameField& saved);

/// Takes over the current player, the inventories and the counters, and lists that player's
/// actions.
void RestoreTurn(GameField& field, const GameField& saved);

} // namespace ovelin::rules
