/*
 * Finds the crossing as a fraction of the way along each segment, by cross products, and accepts
 * it when both fractions lie from 0 to 1.
 */
#include "foundation/helpers/line_segments_intersection.h"

#include <cmath>

#include "engine/core/plane.h"

namespace ovelin::foundation::LineSegmentsIntersection {
namespace {

constexpr double ParallelLimit = 0.001;

} // namespace

bool TryIntersect(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2& intersection) {
    intersection = {0, 0};
    const Vec2 first = p2 - p1;
    const Vec2 second = p4 - p3;
    const Vec2 offset = p3 - p1;

    const float denominator = Cross(first, second);
    // Also keeps a zero from the divisions below, which parallel segments and those without length
    // would give.
    if (std::abs(denominator) < ParallelLimit) return false;

    const float alongFirst = Cross(offset, second) / denominator;
    const float alongSecond = Cross(offset, first) / denominator;
    if (alongFirst < 0 || alongFirst > 1 || alongSecond < 0 || alongSecond > 1) return false;

    // For (0,0)-(2,2) and (0,2)-(2,0) both fractions are -4 / -8 = 0.5, which gives (1, 1).
    intersection = p1 + alongFirst * first;
    return true;
}

} // namespace ovelin::foundation::LineSegmentsIntersection
