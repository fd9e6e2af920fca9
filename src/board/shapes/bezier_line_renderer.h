#pragma once

#include <span>

#include "board/curves/bezier_curve.h"

namespace ovelin::board {

struct BezierRendererStyle;

/// Builds the border of a shape, a closed strip of varying width, as the mesh of its object.
class BezierLineRenderer final : public Component {
public:
    /// Gives the object a mesh filter and a mesh renderer where it lacks them.
    void Initialize();

    /// The mesh holds the inner edge and then the outer one, each ending on its first point.
    /// Along the strip u falls from 1 to 0; v is 1 on the inner edge and 0 on the outer.
    void Rebuild(const BezierRendererStyle& style, std::span<const InterpolatedBezierPoint> shape);

    /// The width at rib `i` of `ribCount`.
    static float GetWidth(const BezierRendererStyle& style, std::size_t i, std::size_t ribCount);

    /// Where a tight bend makes the ribs from `inner` to `outer` cross, gathers their inner ends
    /// in one point, so that the strip does not fold over itself.
    static void FixNormalsIntersection(std::span<Vec3> inner, std::span<const Vec3> outer);

protected:
    void OnCreate() override { Initialize(); }
};

} // namespace ovelin::board
