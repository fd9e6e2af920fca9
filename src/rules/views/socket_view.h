#pragma once

#include "engine/core/math.h"
#include "rules/level/level_enums.h"

namespace ovelin::rules {

/// What the rules ask of a socket's view. Only a scene component can implement it.
class ISocketView {
public:
    virtual ~ISocketView() = default;

    /// In the world.
    virtual Vec3 GetCenter() const = 0;
    /// Shows that a cell of this type stands on a target of its own player.
    virtual void TurnOnOccuppyHighlight(CellType cellType) = 0;
    virtual void TurnOffOccuppyHighlight() = 0;
};

} // namespace ovelin::rules
