#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace ovelin::engine {

/// Finds room for rectangles in a square, in rows of about their own height.
class ShelfPacker {
public:
    /// One without any room.
    ShelfPacker() = default;
    explicit ShelfPacker(int side) : _side(side) {}

    /// The corner of a free place of that size, or nothing when there is none.
    std::optional<IVec2> Add(IVec2 size);

private:
    struct Shelf {
        int Y;
        int Height;
        int UsedWidth;
    };

    int _side = 0;
    int _usedHeight = 0;
    std::vector<Shelf> _shelves;
};

} // namespace ovelin::engine
