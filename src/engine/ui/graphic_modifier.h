#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/matrix.h"

namespace ovelin::engine {

/// What the objects above a graphic do to the way it is drawn.
struct Appearance {
    Color Tint;
    /// From the world to the world. It moves the picture, and not where the pointer finds it.
    Mat4 Distortion{1};
    /// In the world. Nothing outside it is drawn or found by the pointer.
    std::optional<Rect> Clip;
};

/// A component that changes the appearance of every graphic on and below its object.
class IGraphicModifier {
public:
    virtual ~IGraphicModifier() = default;
    virtual void Modify(Appearance& appearance) const = 0;
};

} // namespace ovelin::engine
