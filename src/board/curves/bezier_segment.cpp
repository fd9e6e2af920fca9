/*
 * Evaluates the curve between two neighbouring anchors. Each free function reads the anchors into
 * a `Controls`, directly or through `BezierNormal`, and the handles that are set there pick a
 * straight, quadratic or cubic formula. Points, lengths and normals therefore agree on the shape.
 * A normal is the derivative crossed with the plane normal.
 */
#include "board/curves/bezier_segment.h"

#include <optional>

#include "board/curves/bezier_math.h"
#include "board/curves/bezier_point.h"
#include "engine/render/meshes/line_renderer.h"

namespace ovelin::board {
namespace {

/// The control points of a segment. One with a single handle has it as `First`.
struct Controls {
    Controls(const BezierPoint& p1, const BezierPoint& p2)
        : Start(p1.Position()), End(p2.Position()) {
        // A handle near zero counts as unset. The test needs the handle itself, while the curve
        // needs its place in the world.
        if (!IsNear(p1.Handle2(), Vec3(0))) First = p1.GlobalHandle2();
        // Fills the next free slot, so a lone handle of `p2` lands in `First` and gives a
        // quadratic. `Second` is never set without `First`, and `At` relies on that when it reads
        // both.
        if (!IsNear(p2.Handle1(), Vec3(0))) (First ? Second : First) = p2.GlobalHandle1();
    }

    Vec3 At(float t) const {
        if (Second) return GetCubicCurvePoint(Start, *First, *Second, End, t);
        if (First) return GetQuadraticCurvePoint(Start, *First, End, t);
        return GetLinearPoint(Start, End, t);
    }

    Vec3 AtStep(int step, int steps) const {
        return At(static_cast<float>(step) / static_cast<float>(steps));
    }

    // `BezierNormal::GetNormal` unpacks these four by position, so a new order here must be
    // repeated there.
    Vec3 Start;
    Vec3 End;
    std::optional<Vec3> First;
    std::optional<Vec3> Second;
};

} // namespace

Vec3 GetPoint(const BezierPoint& p1, const BezierPoint& p2, float t) {
    return Controls(p1, p2).At(t);
}

Vec3 GetPointNormal(const BezierPoint& p1, const BezierPoint& p2, float t, Vec3 planeNormal) {
    return DirectionOf(BezierNormal(planeNormal).GetNormal(p1, p2, t));
}

float ApproximateLength(const BezierPoint& p1, const BezierPoint& p2, int resolution) {
    const Controls segment(p1, p2);
    float length = 0;
    Vec3 previous = segment.Start;
    // Starts at 1, so a resolution of 0 gives length 0 and never reaches the division in `AtStep`.
    for (int step = 1; step <= resolution; ++step) {
        const Vec3 point = segment.AtStep(step, resolution);
        length += glm::distance(point, previous);
        previous = point;
    }
    return length;
}

void SetLineRendererLine(LineRenderer& line, const BezierPoint& p1, const BezierPoint& p2,
                         int resolution) {
    const Controls segment(p1, p2);
    line.Points.push_back(segment.Start);
    for (int step = 1; step <= resolution; ++step)
        line.Points.push_back(segment.AtStep(step, resolution));
}

Vec3 BezierNormal::GetNormal(const BezierPoint& p1, const BezierPoint& p2, float t) const {
    const auto [start, end, first, second] = Controls(p1, p2);
    if (second) return GetCubicCurvePointNormal(start, *first, *second, end, t);
    if (first) return GetQuadraticCurvePointNormal(start, *first, end, t);
    // From (0, 0, 0) to (2, 0, 0) with plane normal (0, 0, 1) this gives (0, -2, 0), which
    // `GetPointNormal` shortens to (0, -1, 0).
    return GetLinearPointNormal(start, end);
}

// The derivative of a Bezier curve is a curve of one degree less over the differences.

Vec3 BezierNormal::GetQuadraticCurvePointNormal(Vec3 p1, Vec3 p2, Vec3 p3, float t) const {
    // For (0, 0), (1, 1), (2, 0) at t = 0.5 the differences (1, 1) and (1, -1) average to (1, 0),
    // so the derivative is (2, 0).
    return GetNormal(2.0f * GetLinearPoint(p2 - p1, p3 - p2, Clamp01(t)));
}

Vec3 BezierNormal::GetCubicCurvePointNormal(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, float t) const {
    return GetNormal(3.0f * GetQuadraticCurvePoint(p2 - p1, p3 - p2, p4 - p3, t));
}

} // namespace ovelin::board
