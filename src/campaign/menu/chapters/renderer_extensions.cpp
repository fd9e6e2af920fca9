/*
 * Projects a rectangle's corners to the screen and counts those inside the camera's pixels. A
 * rectangle larger than the screen can therefore count 0.
 */
#include "campaign/menu/chapters/renderer_extensions.h"

#include <algorithm>

namespace ovelin::campaign::RendererExtensions {

int CountCornersVisibleFrom(const RectTransform& rect, const Camera& camera) {
    const Rect screen{Vec2(0), Vec2(camera.PixelSize())};
    return static_cast<int>(std::ranges::count_if(rect.WorldCorners(), [&](Vec3 corner) {
        return screen.Contains(camera.WorldToScreenPoint(corner));
    }));
}

} // namespace ovelin::campaign::RendererExtensions
