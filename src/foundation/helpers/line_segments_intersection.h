#pragma once

#include "engine/core/math.h"

namespace ovelin::foundation::LineSegmentsIntersection {

/// Whether the segments p1-p2 and p3-p4 cross, their ends included. Nearly parallel ones never do.
/// `intersection` becomes the crossing point, or (0, 0).
bool TryIntersect(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2& intersection);

} // namespace ovelin::foundation::LineSegmentsIntersection
