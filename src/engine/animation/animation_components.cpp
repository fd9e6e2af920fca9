/*
 * Registers `Animator` and `ClipPlayer` together, so that callers need not know the types.
 */
#include "engine/animation/animation_components.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"

namespace ovelin::engine {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Register<Animator, ClipPlayer>();
}

} // namespace ovelin::engine
