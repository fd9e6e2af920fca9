#pragma once

#include <cstdlib>
#include <vector>

namespace ovelin::levels {

/// The integers from one to another, both included, upwards or downwards.
struct IntRange {
    IntRange() = default;
    explicit IntRange(int value) : From(value), To(value) {}
    IntRange(int from, int to) : From(from), To(to) {}

    int From = 0;
    int To = 0;

    /// One less than the number of its values.
    int Power() const { return std::abs(To - From); }

    std::vector<int> Enumerate() const {
        const int step = From < To ? 1 : -1;
        std::vector<int> values;
        for (int i = 0; i <= Power(); ++i) values.push_back(From + i * step);
        return values;
    }

    bool operator==(const IntRange&) const = default;
};

} // namespace ovelin::levels
