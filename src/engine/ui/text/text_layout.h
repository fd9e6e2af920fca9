#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text/markup.h"

namespace ovelin::engine {

class Font;

struct TextMetrics {
    float Size = 0;
    /// From one baseline to the next, as a multiple of `Size`.
    float LineSpacing = 1;
    float WrapWidth = std::numeric_limits<float>::infinity();
};

/// A text broken into lines: at line feeds, after spaces and hyphens, and within a word only when
/// it is wider than a whole line.
class TextLayout {
public:
    struct Line {
        /// The characters from `Begin` up to `End`, with the spaces or the line feed that end it.
        std::size_t Begin = 0;
        std::size_t End = 0;
        /// Without the spaces at a break.
        float Width = 0;
        /// Where the pen stands after the last character.
        float PenEnd = 0;
    };

    TextLayout() = default;
    TextLayout(const StyledText& text, const Font& font, TextMetrics metrics);

    /// At least one, if only an empty one.
    const std::vector<Line>& Lines() const { return _lines; }
    /// From the left end of its line to a character.
    float PenAt(std::size_t character) const { return _pens[character]; }
    /// From the top of the text down to a line's top.
    float DepthOf(std::size_t line) const;

    float FontSize() const { return _metrics.Size; }
    Vec2 Size() const { return _size; }
    bool SplitsAWord() const { return _splitsAWord; }

private:
    Line BreakLine(const StyledText& text, const Font& font, std::size_t begin);

    TextMetrics _metrics;
    std::vector<Line> _lines;
    std::vector<float> _pens;
    Vec2 _size{0};
    bool _splitsAWord = false;
};

} // namespace ovelin::engine
