#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace ovelin::engine {

/// Red, green and blue, already multiplied by the opacity, and the opacity.
struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. Its rows run from the top down.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(IVec2 size, Pixel fill = {});

    IVec2 Size() const { return _size; }
    Pixel& At(int x, int y) { return _pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return _pixels[Index(x, y)]; }
    Pixel* Data() { return _pixels.data(); }
    const Pixel* Data() const { return _pixels.data(); }

    /// Half as wide and high, rounded up; each pixel is the mean of four.
    Bitmap Halved() const;
    /// One pixel larger on every side, where its edges are repeated.
    Bitmap Padded() const;
    void FlipVertically();

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * _size.x + x; }
    const Pixel& Nearest(int x, int y) const;

    IVec2 _size{0};
    std::vector<Pixel> _pixels;
};

} // namespace ovelin::engine
