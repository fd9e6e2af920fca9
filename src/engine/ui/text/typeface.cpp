#include "engine/ui/text/typeface.h"

#include <cmath>

#include "engine/render/sprites/sprite.h"
#include "engine/scene/world.h"

namespace ovelin::engine {
namespace {

/// Resizing the window leaves glyphs of every size behind. Texts hold on to those that they show.
constexpr std::size_t MostGlyphsKept = 4096;

/// White, within a clear rim that keeps its edges smooth when it is scaled or turned.
Glyph MakeGlyph(const GlyphBitmap& bitmap) {
    if (bitmap.Coverage.empty()) return {};
    Bitmap pixels(bitmap.Size + 2);
    auto coverage = bitmap.Coverage.begin();
    for (int y = 1; y <= bitmap.Size.y; ++y) {
        for (int x = 1; x <= bitmap.Size.x; ++x, ++coverage) {
            pixels.At(x, y) = {*coverage, *coverage, *coverage, *coverage};
        }
    }
    return {std::make_shared<Sprite>(std::move(pixels)),
            {bitmap.Offset - 1, bitmap.Offset + bitmap.Size + 1}};
}

} // namespace

Typeface& Typeface::Of(World& world) {
    return world.GetOrAdd<Typeface>();
}

Typeface::Typeface()
    : _regular(OVELIN_FONT_FOLDER "/Comfortaa-Regular.ttf"),
      _bold(OVELIN_FONT_FOLDER "/Comfortaa-Bold.ttf") {}

bool Typeface::HasCharacter(char32_t character) const {
    return _regular.HasCharacter(character) && _bold.HasCharacter(character);
}

Glyph Typeface::GetGlyph(char32_t character, bool isBold, float pixelSize, int phase) {
    const long halfPixels = std::lround(pixelSize * 2);
    const std::tuple key(character, isBold, halfPixels, phase);
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

    if (_glyphs.size() >= MostGlyphsKept) _glyphs.clear();
    const float size = static_cast<float>(halfPixels) / 2;
    const float shift = static_cast<float>(phase) / Phases;
    return _glyphs[key] = MakeGlyph(GetFont(isBold).Rasterize(character, size, shift));
}

} // namespace ovelin::engine
