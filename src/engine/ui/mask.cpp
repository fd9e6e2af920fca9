/*
 * Narrows the clip to its rectangle's box in the world, so that nested masks leave only what they
 * share.
 */
#include "engine/ui/mask.h"

namespace ovelin::engine {

void Mask::Modify(Appearance& appearance) const {
    const auto corners = _rect->WorldCorners();
    const Vec2 first(corners[0]);
    const Vec2 opposite(corners[2]);
    // Sorting the corners keeps Min below Max under a negative scale.
    Rect clip{glm::min(first, opposite), glm::max(first, opposite)};
    if (appearance.Clip) {
        clip = {glm::max(clip.Min, appearance.Clip->Min), glm::min(clip.Max, appearance.Clip->Max)};
    }
    appearance.Clip = clip;
}

} // namespace ovelin::engine
