#pragma once

#include <vector>

#include "rules/field/sockets.h"

namespace ovelin::test {

using BoardShape = std::vector<rules::SocketLayout>;

/// Sockets numbered row by row from 0, each with its up to 8 neighbours in ascending order.
BoardShape Grid(int columns, int rows);

inline BoardShape Row(int length) {
    return Grid(length, 1);
}

} // namespace ovelin::test
