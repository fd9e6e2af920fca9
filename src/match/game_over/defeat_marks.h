#pragma once

#include "rules/game/game.h"
#include "rules/level/level_enums.h"

// How the board shows a defeat.

namespace ovelin::match {

/// Outlines the sockets that lost the game, and saddens the cells that are to blame: in a puzzle
/// those on another colour's target, and otherwise all of the first player's.
void ShowWhatWentWrong(const rules::IGame& game, const rules::IGameStrategy& strategy,
                       rules::GameMode gameMode);

/// The first player's cells mourn, and all others rejoice.
void ShowWhoWon(const rules::GameField& field);

} // namespace ovelin::match
