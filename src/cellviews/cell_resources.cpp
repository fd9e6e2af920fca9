/*
 * Maps the two battle types to their templates; a puzzle colour matches neither and ends in the
 * throw.
 */
#include "cellviews/cell_resources.h"

#include "engine/core/error.h"

namespace ovelin::cellviews::CellResources {

const char* BattleCell(rules::CellType cellType) {
    if (cellType == rules::CellType::Good) return GoodCell;
    if (cellType == rules::CellType::Bad) return BadCell;
    throw ArgumentOutOfRangeError("cellType");
}

} // namespace ovelin::cellviews::CellResources
