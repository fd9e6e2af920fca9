#pragma once

#include <algorithm>
#include <vector>

namespace ovelin::multiplayer {

/// Appends the elements that `set` does not hold yet, so it keeps the order of first sight.
template <class T>
void AddRange(std::vector<T>& set, const std::vector<T>& elements) {
    for (const T& element : elements) {
        if (std::ranges::find(set, element) == set.end()) set.push_back(element);
    }
}

} // namespace ovelin::multiplayer
