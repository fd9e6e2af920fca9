#pragma once

#include <span>

#include "engine/core/math.h"

namespace ovelin::engine {
class MeshRenderer;
}

namespace ovelin::board {

/// For a component beside a `BezierRenderer` that follows the shape. The first call may come
/// before the component's own `OnCreate`.
class IBezierRendererRebuildListener {
public:
    virtual ~IBezierRendererRebuildListener() = default;

    /// `vertices` are the outline, in the space of the shape's object.
    virtual void OnRebuilded(std::span<const Vec3> vertices, MeshRenderer& fill) = 0;
};

} // namespace ovelin::board
