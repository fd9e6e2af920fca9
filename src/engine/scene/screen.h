#pragma once

#include "engine/core/math.h"

namespace ovelin::engine {

/// The surface that the game is shown on. Screen positions are real pixels from its lower left.
struct Screen {
    IVec2 Size{1280, 720};
    /// Pixels hidden by a notch or rounded corners at the left, bottom, right and top.
    Vec4 Insets{0};

    float Aspect() const { return static_cast<float>(Size.x) / static_cast<float>(Size.y); }
    Rect SafeArea() const { return {{Insets.x, Insets.y}, Vec2(Size) - Vec2(Insets.z, Insets.w)}; }
};

} // namespace ovelin::engine
