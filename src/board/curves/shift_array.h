#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ovelin::board {

/// Moves element i to (i + `shiftAmount`) modulo the size.
template <class T>
void ShiftArray(std::vector<T>& array, std::size_t shiftAmount) {
    if (array.empty()) return;
    std::ranges::rotate(array,
                        array.end() - static_cast<std::ptrdiff_t>(shiftAmount % array.size()));
}

} // namespace ovelin::board
