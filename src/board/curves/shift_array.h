#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ovelin::board {

/// Moves element i to (i + `shiftAmount`) modulo the size.
template <class T>
void ShiftArray(std::vector<T>& array, std::size_t shiftAmount) {
    if (array.empty()) return;
    const auto shift = static_cast<std::ptrdiff_t>(shiftAmount % array.size());
    std::rotate(array.begin(), array.end() - shift, array.end());
}

} // namespace ovelin::board
