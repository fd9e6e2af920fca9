/*
 * Shrinks, pads and flips pictures held as one block of rows. Reads beyond an edge go through
 * `Nearest`, which repeats the edge pixel.
 */
#include "engine/render/sprites/bitmap.h"

#include <algorithm>

namespace ovelin::engine {

Bitmap::Bitmap(IVec2 size, Pixel fill)
    : _size(size), _pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

const Pixel& Bitmap::Nearest(int x, int y) const {
    return At(std::clamp(x, 0, _size.x - 1), std::clamp(y, 0, _size.y - 1));
}

Bitmap Bitmap::Halved() const {
    Bitmap half((_size + 1) / 2);
    for (int y = 0; y < half._size.y; ++y) {
        for (int x = 0; x < half._size.x; ++x) {
            // At an odd size the last pixel pairs with itself: a width of 5 gives 3, and column 2
            // reads column 4 twice.
            const Pixel four[] = {At(2 * x, 2 * y), Nearest(2 * x + 1, 2 * y),
                                  Nearest(2 * x, 2 * y + 1), Nearest(2 * x + 1, 2 * y + 1)};
            const auto mean = [&four](std::uint8_t Pixel::*channel) {
                // Starting at 2 rounds to the nearest: 1, 1, 0, 0 gives 4 / 4 = 1.
                int sum = 2;
                for (const Pixel& pixel : four) sum += pixel.*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            half.At(x, y) = {mean(&Pixel::R), mean(&Pixel::G), mean(&Pixel::B), mean(&Pixel::A)};
        }
    }
    return half;
}

Bitmap Bitmap::Padded() const {
    Bitmap padded(_size + 2);
    // With no pixels there is no edge to repeat, and `Nearest` would clamp to an empty range.
    if (_pixels.empty()) return padded;
    for (int y = 0; y < padded._size.y; ++y) {
        for (int x = 0; x < padded._size.x; ++x) padded.At(x, y) = Nearest(x - 1, y - 1);
    }
    return padded;
}

void Bitmap::FlipVertically() {
    for (int top = 0, bottom = _size.y - 1; top < bottom; ++top, --bottom) {
        Pixel* row = Data() + Index(0, top);
        std::swap_ranges(row, row + _size.x, Data() + Index(0, bottom));
    }
}

} // namespace ovelin::engine
