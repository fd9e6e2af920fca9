#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout/measurable.h"
#include "engine/ui/text/text_layout.h"

namespace ovelin::engine {

class TextMesh;

/// UTF-8 text, wrapped and aligned in its rectangle. What does not fit is drawn outside it.
/// It lets the pointer through unless it is told otherwise.
class Text : public Graphic, public IMeasurable {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { Change(_text, std::move(text)); }

    /// The height of the letters' body in canvas units, before any shrinking.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { Change(_fontSize, size); }
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { Change(_alignment, alignment); }
    void SetWraps(bool wraps) { Change(_wraps, wraps); }
    /// Switch it off for what a player has written.
    void SetReadsMarkup(bool readsMarkup) { Change(_readsMarkup, readsMarkup); }

    /// Its lines and their size, after any shrinking.
    const TextLayout& Layout();
    /// Whether it is larger than its rectangle, or had to break a word, even at its least size.
    bool Overflows();
    /// The characters that are to be shown but that the font lacks.
    std::u32string MissingCharacters();

    /// A line without width, before the character of that index, in the object's own space.
    Rect CaretRect(std::size_t index);
    std::size_t CaretNearest(Vec2 point);

    Vec2 Measure(float maxWidth) override;
    void Draw(DrawList& list, Color tint) override;
    void Fields(FieldList& fields) override;
    void Validate() const override;

private:
    struct Measurement {
        float MaxWidth;
        Vec2 Size;
    };

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        Invalidate();
    }

    void Invalidate();
    const Font& GetFont() const;
    const StyledText& Characters();
    TextLayout LayOut(float fontSize, float width);
    /// The left end of a line's top.
    Vec2 CornerOf(std::size_t line) const;
    void MakeMesh();

    std::string _text;
    float _fontSize = 28;
    /// It shrinks as far as this in order to fit.
    std::optional<float> _minFontSize;
    float _lineSpacing = 1.25f;
    bool _isBold = false;
    Alignment _alignment = Alignment::Center;
    bool _wraps = true;
    bool _readsMarkup = true;

    // Each is made when it is first needed, and kept until what it was made from changes.
    std::optional<StyledText> _characters;
    std::optional<Measurement> _measurement;
    std::optional<Rect> _laidOutIn;
    TextLayout _layout;
    std::unique_ptr<TextMesh> _mesh;
};

} // namespace ovelin::engine
