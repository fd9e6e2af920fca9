#include "engine/ui/text/text_mesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/draw_list.h"

namespace ovelin::engine {
namespace {

constexpr float SmallestPixelSize = 1;
/// Larger text is magnified.
constexpr float LargestPixelSize = 250;

// How far glyphs are scaled during a zoom before others are made.
constexpr float MostMagnification = 1.25f;
constexpr float LeastMagnification = 0.5f;

constexpr float StillPixels = 0.01f;

/// Centred things often lie exactly between two pixels, where rounding errors must not decide.
Vec2 NearestPixel(Vec2 point) {
    return glm::floor(point + 0.5f - StillPixels);
}

bool IsSameDensity(float first, float second) {
    return std::abs(first - second) <= first * 1e-4f;
}

} // namespace

TextMesh::TextMesh(Typeface& typeface, bool isBold, float fontSize, std::vector<Letter> letters)
    : _typeface(typeface), _isBold(isBold), _fontSize(fontSize), _letters(std::move(letters)) {}

void TextMesh::Draw(DrawList& list, Color color, Color tint, std::int64_t frame) {
    const Showing now{frame, list.ToPixels(Vec2(0)), list.PixelsPerUnit()};
    const Showing before = _last && _last->Frame == frame - 1 ? *_last : now;
    _last = now;
    // Also when transforms that overflowed leave no density at all.
    if (!(now.Density * _fontSize >= SmallestPixelSize)) return;

    const bool isZooming = !IsSameDensity(now.Density, before.Density);
    const float density = ChooseDensity(now.Density, isZooming);
    if (!IsSameDensity(density, _density)) MakeQuads(density);

    // Snapping a text that moves would make it tremble against what it lies on.
    const bool isAtRest = !isZooming && glm::distance(now.Origin, before.Origin) < StillPixels;
    const Vec2 snap = isAtRest ? (NearestPixel(now.Origin) - now.Origin) / now.Density : Vec2(0);
    for (const auto& [shape, ink] : _quads) {
        const Color own = ink ? ink->WithAlpha(ink->A * color.A) : color;
        list.AddQuad(shape.Picture.get(), {shape.Place.Min + snap, shape.Place.Max + snap},
                     own * tint);
    }
}

float TextMesh::ChooseDensity(float onScreen, bool isZooming) const {
    const float largest = LargestPixelSize / _fontSize;
    if (!isZooming) return std::min(onScreen, largest);

    // A zoom makes do with a few sizes, lest it fill the atlas with one for each frame.
    const bool isNearEnough =
        onScreen <= _density * MostMagnification && onScreen >= _density * LeastMagnification;
    return isNearEnough ? _density : std::min(std::exp2(std::ceil(std::log2(onScreen))), largest);
}

void TextMesh::MakeQuads(float density) {
    _density = density;
    _quads.clear();
    for (const Letter& letter : _letters) {
        const Vec2 exact = letter.Pen * density;
        const Vec2 pen(std::floor(exact.x), std::round(exact.y));
        const int phase = static_cast<int>((exact.x - pen.x) * Typeface::Phases);
        Glyph glyph = _typeface.GetGlyph(letter.Code, _isBold, _fontSize * density, phase);
        if (!glyph.Picture) continue;
        glyph.Place = {(glyph.Place.Min + pen) / density, (glyph.Place.Max + pen) / density};
        _quads.push_back({std::move(glyph), letter.Ink});
    }
}

} // namespace ovelin::engine
