#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/random.h"

namespace ovelin::foundation::RandomHelper {

/// Shuffles the first `count` elements in place; all of them when `count` is not positive.
template <class Array>
Array& Shuffle(Random& random, Array& array, int count = 0) {
    const int length = static_cast<int>(std::size(array));
    for (int rest = count > 0 ? std::min(count, length) : length; rest > 1; --rest) {
        std::swap(array[rest - 1], array[random.Next(rest)]);
    }
    return array;
}

/// True that many times in a hundred. Throws `std::invalid_argument` above 100.
bool PercentProbabilityThatReturnTrue(int percents);

} // namespace ovelin::foundation::RandomHelper
