#pragma once

#include "rules/level/level_enums.h"

/// The templates of the residents' views.
namespace ovelin::cellviews::CellResources {

inline constexpr const char* GoodCell = "GoodCellView";
inline constexpr const char* BadCell = "BadCellView";
inline constexpr const char* PuzzleCell = "PuzzleCellView";
inline constexpr const char* Bomb = "BombCellView";
inline constexpr const char* Jelly = "JellyCellView";
inline constexpr const char* SocketEye = "MoleculeCellView";
/// The name of the group follows.
inline constexpr const char* TeleportPrefix = "TeleportSocketView_";

/// The template of a cell of a battle: `Good` or `Bad`. Throws `ArgumentOutOfRangeError` for any
/// other type.
const char* BattleCell(rules::CellType cellType);

} // namespace ovelin::cellviews::CellResources
