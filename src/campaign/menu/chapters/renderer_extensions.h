#pragma once

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

/// Whether rectangles are on the screen, judged by their corners alone.
namespace ovelin::campaign::RendererExtensions {

int CountCornersVisibleFrom(const RectTransform& rect, const Camera& camera);

inline bool IsVisibleFrom(const RectTransform& rect, const Camera& camera) {
    return CountCornersVisibleFrom(rect, camera) > 0;
}

inline bool IsFullyVisibleFrom(const RectTransform& rect, const Camera& camera) {
    return CountCornersVisibleFrom(rect, camera) == std::ssize(rect.WorldCorners());
}

} // namespace ovelin::campaign::RendererExtensions
