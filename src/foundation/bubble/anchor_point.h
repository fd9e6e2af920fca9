#pragma once

#include "engine/core/math.h"

namespace ovelin::foundation {

/// The point of a speech bubble's cloud that faces its target.
enum class AnchorPoint {
    TopLeft = 0,
    TopLeftToCenterMidway = 1,
    TopCenter = 2,
    TopRight = 3,
    TopRightToCenterMidway = 4,
    MiddleLeft = 5,
    MiddleCenter = 6,
    MiddleRight = 7,
    BottomLeft = 8,
    BottomLeftToCenterMidway = 9,
    BottomLeftToCenterMidway2 = 10,
    BottomCenter = 11,
    BottomRight = 12,
    BottomRightToCenterMidway = 13,
};

/// From the centre of a cloud to that point. Throws `ArgumentOutOfRangeError` for no enumerator.
Vec2 ShiftOf(AnchorPoint alignment, Vec2 cloudSize);

} // namespace ovelin::foundation
