#pragma once

#include "engine/assets/json_codecs.h"

namespace ovelin::engine {

enum class Axis { Horizontal, Vertical };

inline EnumNames NamesOf(Axis /*axis*/) {
    return {{Axis::Horizontal, "Horizontal"}, {Axis::Vertical, "Vertical"}};
}

/// The index of that axis in a vector.
constexpr int IndexOf(Axis axis) {
    return axis == Axis::Horizontal ? 0 : 1;
}

} // namespace ovelin::engine
