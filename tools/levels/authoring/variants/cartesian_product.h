#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace ovelin::levels {

/// Makes the next item at each call, and nothing once it has run out.
template <class T>
using LazySequence = std::function<std::optional<T>()>;

namespace CartesianProductContainer {

/// Every choice of one item from each input; the first input varies slowest.
/// Without inputs there is one empty combination.
template <class T>
LazySequence<std::vector<T>> CartesianProduct(std::vector<std::vector<T>> inputs) {
    bool isDone = std::ranges::any_of(inputs, &std::vector<T>::empty);
    std::vector<std::size_t> places(inputs.size());

    return [inputs = std::move(inputs), places, isDone]() mutable -> std::optional<std::vector<T>> {
        if (isDone) return std::nullopt;

        std::vector<T> combination;
        for (std::size_t i = 0; i < inputs.size(); ++i) combination.push_back(inputs[i][places[i]]);

        std::size_t wheel = inputs.size();
        for (; wheel > 0 && ++places[wheel - 1] == inputs[wheel - 1].size(); --wheel)
            places[wheel - 1] = 0;
        isDone = wheel == 0;
        return combination;
    };
}

} // namespace CartesianProductContainer

} // namespace ovelin::levels
