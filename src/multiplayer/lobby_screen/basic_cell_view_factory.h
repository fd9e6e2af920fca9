#pragma once

#include "rules/level/level_enums.h"

namespace ovelin::engine {
class SceneObject;
}

namespace ovelin::cellviews {
class OvelinView;
}

namespace ovelin::multiplayer {

/// Makes living cells outside a match, where they only idle.
namespace BasicCellViewFactory {

/// Both throw `ArgumentOutOfRangeError` for a type other than `Good` and `Bad`.
const char* GetCellResourceName(rules::CellType cellType);
cellviews::OvelinView& CreateCell(SceneObject& parent, rules::CellType cellType);

} // namespace BasicCellViewFactory

} // namespace ovelin::multiplayer
