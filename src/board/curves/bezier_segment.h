#pragma once

#include "engine/core/math.h"

namespace ovelin::engine {
class LineRenderer;
}

namespace ovelin::board {

class BezierPoint;

// The segment from anchor `p1` to anchor `p2` is cubic when both have a handle on its side,
// quadratic when one has, and straight otherwise. All results are in the world.

Vec3 GetPoint(const BezierPoint& p1, const BezierPoint& p2, float t);

/// Of unit length. For the plane normal (0, 0, 1) it points out of an anticlockwise outline.
Vec3 GetPointNormal(const BezierPoint& p1, const BezierPoint& p2, float t, Vec3 planeNormal);

/// The length of the segment when it is cut into `resolution` straight pieces.
float ApproximateLength(const BezierPoint& p1, const BezierPoint& p2, int resolution);

/// Appends the segment's start and `resolution` further points to a line.
void SetLineRendererLine(LineRenderer& line, const BezierPoint& p1, const BezierPoint& p2,
                         int resolution);

/// The normals of curves that lie in one plane. They are as long as the curve's derivative.
class BezierNormal {
public:
    explicit BezierNormal(Vec3 planeNormal) : _planeNormal(planeNormal) {}

    Vec3 GetNormal(const BezierPoint& p1, const BezierPoint& p2, float t) const;
    Vec3 GetNormal(Vec3 derivative) const { return glm::cross(derivative, _planeNormal); }

    Vec3 GetLinearPointNormal(Vec3 p1, Vec3 p2) const { return GetNormal(p2 - p1); }
    Vec3 GetQuadraticCurvePointNormal(Vec3 p1, Vec3 p2, Vec3 p3, float t) const;
    Vec3 GetCubicCurvePointNormal(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, float t) const;

private:
    Vec3 _planeNormal;
};

} // namespace ovelin::board
