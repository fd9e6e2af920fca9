/*
 * Evaluates points on Bezier curves and supplies the vector tests and integer counts that go with
 * them, all without shared state.
 */
#include "board/curves/bezier_math.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/error.h"

namespace ovelin::board {
namespace {

constexpr float Tolerance = 1e-5f;

// Callers multiply in 64 bits, where the product of two ints fits, and pass it through here before
// it is stored.
int Narrowed(std::int64_t value, std::string_view parameter) {
    if (value > std::numeric_limits<int>::max()) throw ArgumentOutOfRangeError(parameter);
    return static_cast<int>(value);
}

} // namespace

bool IsNear(Vec3 a, Vec3 b) {
    // Compares squares, which spares the square root.
    return glm::dot(a - b, a - b) < Tolerance * Tolerance;
}

Vec3 DirectionOf(Vec3 vector) {
    const float length = glm::length(vector);
    return length < Tolerance ? Vec3(0) : vector / length;
}

Vec3 GetLinearPoint(Vec3 p1, Vec3 p2, float t) {
    return Lerp(p1, p2, t);
}

Vec3 GetQuadraticCurvePoint(Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = Clamp01(t);
    const float rest = 1 - t;
    return rest * rest * p1 + 2 * rest * t * p2 + t * t * p3;
}

Vec3 GetCubicCurvePoint(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, float t) {
    t = Clamp01(t);
    const float rest = 1 - t;
    return rest * rest * rest * p1 + 3 * rest * rest * t * p2 + 3 * rest * t * t * p3 +
           t * t * t * p4;
}

Vec3 GetPoint(float t, std::span<const Vec3> points) {
    if (points.empty()) return Vec3(0);

    // Repeated blending gives the Bernstein sum without its large coefficients.
    std::vector<Vec3> blended(points.begin(), points.end());
    // Each pass blends neighbours and leaves one point fewer, until one remains. The count is
    // unsigned, so an empty list must have returned before the subtraction.
    for (std::size_t count = blended.size() - 1; count > 0; --count) {
        for (std::size_t i = 0; i < count; ++i)
            blended[i] = Lerp(blended[i], blended[i + 1], Clamp01(t));
    }
    return blended.front();
}

int BinomialCoefficient(int i, int n) {
    if (i < 0 || i > n) return 0;
    int ways = 1;
    // After step k, `ways` is the number of ways to choose k of n, so the division leaves no
    // remainder. For 2 of 5 it goes 5, then 5 * 4 / 2 = 10.
    for (int k = 1; k <= std::min(i, n - i); ++k)
        ways = Narrowed(std::int64_t{ways} * (n - k + 1) / k, "n");
    return ways;
}

int Factoral(int i) {
    int product = 1;
    for (int factor = 2; factor <= i; ++factor)
        product = Narrowed(std::int64_t{product} * factor, "i");
    return product;
}

} // namespace ovelin::board
