/*
 * Lays out a string in its rectangle, shrinking it where allowed, and serves its drawing, caret
 * and measurement. The results form a chain: the text gives the characters, these and the
 * rectangle give the layout, and the layout gives the mesh. A setter that changes a field calls
 * Invalidate, while Layout notices a new rectangle by itself. Code that reads _layout or
 * _laidOutIn must therefore run after Layout, as in Draw and CaretRect.
 */
#include "engine/ui/text/text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/error.h"
#include "engine/scene/world.h"
#include "engine/ui/text/text_mesh.h"

namespace ovelin::engine {
namespace {

constexpr float ShrinkingStep = 1;

bool Fits(const TextLayout& layout, Vec2 room) {
    // Allows for rounding, so that a rectangle fitted to this very text does not make it shrink.
    constexpr float Tolerance = 0.1f;
    const Vec2 excess = layout.Size() - room;
    return excess.x <= Tolerance && excess.y <= Tolerance && !layout.SplitsAWord();
}

} // namespace

Text::Text() {
    CatchesPointer = false;
}

Text::~Text() = default;

const TextLayout& Text::Layout() {
    const Rect rect = GetRect().LocalRect();
    if (_laidOutIn == rect) return _layout;

    // Without a least size, or with one not below the font size, the loop does not run.
    const float leastSize = _minFontSize.value_or(_fontSize);
    _layout = LayOut(_fontSize, rect.Size().x);
    while (!Fits(_layout, rect.Size()) && _layout.FontSize() > leastSize) {
        // The last step is cut short to land on the least size: from 22 down to 20.5 it tries 21
        // and then 20.5.
        _layout = LayOut(std::max(_layout.FontSize() - ShrinkingStep, leastSize), rect.Size().x);
    }
    _laidOutIn = rect;
    // The mesh holds places taken from the old layout.
    _mesh.reset();
    return _layout;
}

bool Text::Overflows() {
    return !_text.empty() && !Fits(Layout(), GetRect().Size());
}

std::u32string Text::MissingCharacters() {
    std::u32string missing;
    for (const StyledCharacter& character : Characters()) {
        const char32_t code = character.Code;
        // A line break is never drawn and needs no glyph. A missing character is listed as often
        // as it occurs.
        if (code != U'\n' && !GetFont().HasCharacter(code)) missing += code;
    }
    return missing;
}

Rect Text::CaretRect(std::size_t index) {
    const auto& lines = Layout().Lines();
    std::size_t line = 0;
    while (line + 1 < lines.size() && index >= lines[line].End) ++line;

    // An index at a line's End belongs to the next line. Only on the last line can it reach the
    // End, and there the caret stands behind the last character.
    const float pen = index < lines[line].End ? _layout.PenAt(index) : lines[line].PenEnd;
    const Vec2 top = CornerOf(line) + Vec2(pen, 0);
    return {top - Vec2(0, GetFont().LineHeight() * _layout.FontSize()), top};
}

std::size_t Text::CaretNearest(Vec2 point) {
    // The nearest line first, and then the nearest place in it.
    const auto distanceTo = [this, point](std::size_t index) {
        const Vec2 offset = glm::abs(CaretRect(index).Center() - point);
        // Pairs compare their first part first, so the vertical distance decides and the
        // horizontal one breaks ties.
        return std::pair(offset.y, offset.x);
    };
    std::size_t nearest = 0;
    // Runs up to the size itself, since a text of 3 characters has 4 places for the caret.
    for (std::size_t index = 1; index <= Characters().size(); ++index) {
        if (distanceTo(index) < distanceTo(nearest)) nearest = index;
    }
    return nearest;
}

Vec2 Text::Measure(float maxWidth) {
    if (!_measurement || _measurement->MaxWidth != maxWidth) {
        // Measured at the full font size, so the result does not depend on the present rectangle
        // or on shrinking. Only the last width is remembered.
        _measurement = {maxWidth, LayOut(_fontSize, maxWidth).Size()};
    }
    return _measurement->Size;
}

void Text::Draw(DrawList& list, Color tint) {
    // Comes first because it drops a mesh that no longer matches the text or the rectangle.
    Layout();
    if (!_mesh) MakeMesh();
    // The colours are handed over at each draw, so changing them needs no new mesh.
    _mesh->Draw(list, GetColor(), tint, GetWorld().GetClock().Frame);
}

void Text::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields.Add("Text", _text)
        .Add("Size", _fontSize)
        .Add("MinSize", _minFontSize)
        .Add("LineSpacing", _lineSpacing)
        .Add("Bold", _isBold)
        .Add("Align", _alignment)
        .Add("Wraps", _wraps)
        .Add("Markup", _readsMarkup);
}

void Text::Validate() const {
    constexpr float LargestSize = 10000;
    if (_fontSize <= 0 || _fontSize > LargestSize || _minFontSize.value_or(_fontSize) <= 0) {
        throw DataError("the size of a text must be above 0 and at most 10000");
    }
}

void Text::Invalidate() {
    _characters.reset();
    _measurement.reset();
    // This makes the next Layout start over, which also replaces the old layout and drops the
    // mesh.
    _laidOutIn.reset();
}

const Font& Text::GetFont() const {
    return Typeface::Of(GetWorld()).GetFont(_isBold);
}

const StyledText& Text::Characters() {
    if (!_characters) _characters = _readsMarkup ? ParseMarkup(_text) : PlainText(_text);
    return *_characters;
}

TextLayout Text::LayOut(float fontSize, float width) {
    TextMetrics metrics{fontSize, _lineSpacing};
    // Left unset, the line breaks do not depend on the rectangle's width.
    if (_wraps) metrics.WrapWidth = width;
    return {Characters(), GetFont(), metrics};
}

Vec2 Text::CornerOf(std::size_t line) const {
    const Vec2 block(_layout.Lines()[line].Width, _layout.Size().y);
    const Vec2 corner = _laidOutIn->Min + (_laidOutIn->Size() - block) * FractionOf(_alignment);
    // From the block's lower edge up to its top, then down to the line.
    return corner + Vec2(0, block.y - _layout.DepthOf(line));
}

void Text::MakeMesh() {
    const StyledText& characters = Characters();
    // Letters are placed by their baseline, which lies this far below the line's top.
    const float ascent = GetFont().Ascent() * _layout.FontSize();
    std::vector<TextMesh::Letter> letters;
    for (std::size_t line = 0; line < _layout.Lines().size(); ++line) {
        const Vec2 corner = CornerOf(line);
        for (std::size_t i = _layout.Lines()[line].Begin; i < _layout.Lines()[line].End; ++i) {
            const auto& [code, ink] = characters[i];
            if (code != U'\n')
                letters.push_back({code, corner + Vec2(_layout.PenAt(i), -ascent), ink});
        }
    }
    _mesh = std::make_unique<TextMesh>(Typeface::Of(GetWorld()), _isBold, _layout.FontSize(),
                                       std::move(letters));
}

} // namespace ovelin::engine
