#pragma once

#include "engine/core/math.h"

namespace ovelin::foundation {

/// The point of a speech bubble's cloud that faces its target.
enum class AnchorPoint {
    TopLeft,
    TopLeftToCenterMidway,
    TopCenter,
    TopRight,
    TopRightToCenterMidway,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomLeftToCenterMidway,
    BottomLeftToCenterMidway2,
    BottomCenter,
    BottomRight,
    BottomRightToCenterMidway,
};

/// From the centre of a cloud to that point. Throws `ArgumentOutOfRangeError` for no enumerator.
Vec2 ShiftOf(AnchorPoint alignment, Vec2 cloudSize);

} // namespace ovelin::foundation
