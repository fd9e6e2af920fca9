/*
 * Turns an anchor of a bubble's cloud into an offset from the cloud's centre, as fixed fractions
 * of its width and height, with y growing upwards.
 */
#include "foundation/bubble/anchor_point.h"

#include "engine/core/error.h"

namespace ovelin::foundation {

Vec2 ShiftOf(AnchorPoint alignment, Vec2 cloudSize) {
    const float w = cloudSize.x;
    const float h = cloudSize.y;
    switch (alignment) {
        case AnchorPoint::TopLeft: return {-w / 2, h / 2};
        // A ninth of the width from the middle: a cloud of 180 by 80 gives (-20, 40), where
        // TopLeft gives (-90, 40).
        case AnchorPoint::TopLeftToCenterMidway: return {-w / 9, h / 2};
        case AnchorPoint::TopCenter: return {0, h / 2};
        case AnchorPoint::TopRight: return {w / 2, h / 2};
        case AnchorPoint::TopRightToCenterMidway: return {w / 9, h / 2};
        case AnchorPoint::MiddleLeft: return {-w / 2, 0};
        case AnchorPoint::MiddleCenter: return {0, 0};
        case AnchorPoint::MiddleRight: return {w / 2, 0};
        case AnchorPoint::BottomLeft: return {-w / 2, -h / 2};
        case AnchorPoint::BottomLeftToCenterMidway: return {-w / 9, -h / 2};
        case AnchorPoint::BottomLeftToCenterMidway2: return {-w / 14, -h / 2};
        case AnchorPoint::BottomCenter: return {0, -h / 2};
        case AnchorPoint::BottomRight: return {w / 2, -h / 2};
        case AnchorPoint::BottomRightToCenterMidway: return {w / 9, -h / 2};
    }
    // Reached only by a value cast to the enum that matches no case.
    throw ArgumentOutOfRangeError("alignment");
}

} // namespace ovelin::foundation
