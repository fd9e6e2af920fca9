#pragma once

#include "engine/skeleton/rig.h"

namespace ovelin::engine {

class DrawList;

/// Adds the rig's pictures to the list, whose local units are `unitLength` to one of the rig's.
void DrawRig(const Rig& rig, float unitLength, Color tint, DrawList& list);

/// The box around the pictures that the rig shows now, once `placement` has moved them.
/// It is the point `placement.Origin` when nothing shows.
Rect BoundsOf(const Rig& rig, const Affine& placement);

} // namespace ovelin::engine
