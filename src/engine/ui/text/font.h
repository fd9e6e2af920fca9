#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace ovelin::engine {

/// How much of each pixel a character covers.
struct GlyphBitmap {
    IVec2 Size{0};
    /// From the pen's place on the baseline to the lower left corner.
    IVec2 Offset{0};
    /// Row by row from the top.
    std::vector<std::uint8_t> Coverage;
};

/// One weight of a typeface. Its measures are fractions of the text's size, and are the same at
/// every size, so that a text breaks into the same lines on every screen.
class Font {
public:
    /// Throws a `DataError` that names the file when it is missing or is no font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    bool HasCharacter(char32_t character) const;

    float Advance(char32_t character) const;
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right) const;
    /// From the top of a line to its baseline.
    float Ascent() const;
    float LineHeight() const;

    /// Draws a character `pixelSize` high with the pen `shift` pixels to the right of the grid.
    GlyphBitmap Rasterize(char32_t character, float pixelSize, float shift) const;

private:
    struct Face;

    std::unique_ptr<Face> _face;
};

} // namespace ovelin::engine
