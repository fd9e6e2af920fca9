/*
 * Builds grid boards by comparing each pair of sockets.
 */
#include "support/boards/board_shapes.h"

#include <cstdlib>

namespace ovelin::test {

BoardShape Grid(int columns, int rows) {
    BoardShape shape;
    for (int id = 0; id < columns * rows; ++id) {
        shape.push_back({.Id = id});
        for (int other = 0; other < columns * rows; ++other) {
            // In 7 columns, ids 6 and 7 are a row apart but also 6 columns, so they do not touch.
            const bool touches = std::abs(id % columns - other % columns) <= 1 &&
                                 std::abs(id / columns - other / columns) <= 1;
            if (touches && other != id) shape.back().NearbyIds.push_back(other);
        }
    }
    return shape;
}

} // namespace ovelin::test
