#pragma once

#include "engine/skeleton/rig_graphic.h"
#include "rules/level/level_variant.h"

namespace ovelin::multiplayer {

/// Puts a small cell of that side of a battle on a canvas.
RigGraphic& CreatePortrait(const rules::PlayerData& side, SceneObject& parent);

} // namespace ovelin::multiplayer
