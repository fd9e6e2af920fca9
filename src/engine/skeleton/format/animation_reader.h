#pragma once

#include <vector>

#include "engine/skeleton/animation/rig_animation.h"
#include "engine/skeleton/format/rig_source.h"

namespace ovelin::engine {

/// The animations of a rig, each with its gestures written out into its timelines.
std::vector<RigAnimationPtr> ReadAnimations(const RigSource& source);

/// The red, green and blue of a slot.
Vec3 ReadSlotTint(const JsonView& json);

} // namespace ovelin::engine
