#pragma once

#include "rules/level/level_enums.h"

namespace ovelin::campaign {

/// The component of the template "RemainingMovesView", as far as the menu needs it.
class IMovesStrip {
public:
    virtual ~IMovesStrip() = default;
    /// Appends the bullet of a move still to be made, marked if a hint once made it.
    virtual void AddBullet(rules::CellType cellType, bool isHint) = 0;
};

} // namespace ovelin::campaign
