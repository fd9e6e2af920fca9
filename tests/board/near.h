/*
 * Compares two points by the distance between them, so the tolerance limits the total error and
 * not that of one axis, and prints both on failure.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace ovelin::test {

inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

} // namespace ovelin::test
