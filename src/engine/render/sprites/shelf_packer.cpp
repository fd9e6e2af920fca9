/*
 * Packs rectangles from left to right on shelves stacked by height, choosing the lowest shelf that
 * fits.
 */
#include "engine/render/sprites/shelf_packer.h"

namespace ovelin::engine {

std::optional<IVec2> ShelfPacker::Add(IVec2 size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = size.y <= shelf.Height && shelf.UsedWidth + size.x <= _side;
        if (fits && (!best || shelf.Height < best->Height)) best = &shelf;
    }

    // For a height of 10, a shelf of 15 will do but one of 16 is wasteful. It is still used when
    // no new shelf fits.
    const bool isWasteful = !best || 2 * best->Height > 3 * size.y;
    if (isWasteful && size.x <= _side && _usedHeight + size.y <= _side) {
        best = &_shelves.emplace_back(Shelf{_usedHeight, size.y, 0});
        _usedHeight += size.y;
    }
    if (!best) return std::nullopt;

    const IVec2 corner(best->UsedWidth, best->Y);
    best->UsedWidth += size.x;
    return corner;
}

} // namespace ovelin::engine
