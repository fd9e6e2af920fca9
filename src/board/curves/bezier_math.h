#pragma once

#include <span>

#include "engine/core/math.h"

namespace ovelin::board {

/// Whether two vectors differ by less than 1e-5.
bool IsNear(Vec3 a, Vec3 b);

/// The vector at unit length, or zero when it is too short to have a direction.
Vec3 DirectionOf(Vec3 vector);

/// `t` is not clamped.
Vec3 GetLinearPoint(Vec3 p1, Vec3 p2, float t);

/// These three clamp `t` to [0, 1].
Vec3 GetQuadraticCurvePoint(Vec3 p1, Vec3 p2, Vec3 p3, float t);
Vec3 GetCubicCurvePoint(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, float t);
/// A point on the curve of any degree over the given control points.
Vec3 GetPoint(float t, std::span<const Vec3> points);

/// The ways to choose `i` of `n`; 0 when there are none. Exact as far as an `int` reaches.
int BinomialCoefficient(int i, int n);

/// 1 for `i` of 0 or less. Throws `ArgumentOutOfRangeError` when the result would not fit.
int Factoral(int i);

} // namespace ovelin::board
