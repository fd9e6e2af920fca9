/*
 * Breaks a text into lines greedily and records the pen's place at each character. The constructor
 * calls `BreakLine` repeatedly, each time from the end of the line before. All calls write into
 * the shared `_pens`, and characters carried over to a next line have theirs overwritten there.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <optional>

#include "engine/ui/text/font.h"

namespace ovelin::engine {
namespace {

/// Forgives rounding, so that a text fits a rectangle that was sized for it.
constexpr float Tolerance = 0.01f;

bool AllowsBreakBefore(const StyledText& text, std::size_t index) {
    const char32_t previous = text[index - 1].Code;
    // French sets a space before these, and no line may begin with them.
    constexpr std::u32string_view ClosingMarks = U" !?:;»";
    if (ClosingMarks.find(text[index].Code) != std::u32string_view::npos) return false;
    // In "a -5" the hyphen follows a space, so the 5 stays with it.
    return previous == U' ' || (previous == U'-' && index > 1 && text[index - 2].Code != U' ');
}

} // namespace

TextLayout::TextLayout(const StyledText& text, const Font& font, TextMetrics metrics)
    : _metrics(metrics), _pens(text.size()) {
    do {
        _lines.push_back(BreakLine(text, font, _lines.empty() ? 0 : _lines.back().End));
        _size.x = std::max(_size.x, _lines.back().Width);
    } while (_lines.back().End < text.size());
    // A line feed belongs to the line it ends, so "a\n" gives one line up to 2 and needs this
    // empty one after it.
    if (!text.empty() && text.back().Code == U'\n') _lines.push_back({text.size(), text.size()});

    _size.y = DepthOf(_lines.size() - 1) + font.LineHeight() * metrics.Size;
}

float TextLayout::DepthOf(std::size_t line) const {
    return static_cast<float>(line) * _metrics.LineSpacing * _metrics.Size;
}

TextLayout::Line TextLayout::BreakLine(const StyledText& text, const Font& font,
                                       std::size_t begin) {
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    for (std::size_t i = begin; i < text.size(); ++i) {
        const char32_t code = text[i].Code;
        _pens[i] = line.PenEnd;
        if (code == U'\n') {
            ++line.End;
            break;
        }
        if (i > begin) {
            // Taken before character `i` is added, so the stored line ends just before it.
            if (AllowsBreakBefore(text, i)) atLastBreak = line;
            _pens[i] += font.Kerning(text[i - 1].Code, code) * _metrics.Size;
        }

        const float right = _pens[i] + font.Advance(code) * _metrics.Size;
        // Spaces may hang over the edge. Every line takes at least one character, however narrow
        // the wrap width, or the constructor's loop would never advance.
        if (code != U' ' && i > begin && right > _metrics.WrapWidth + Tolerance) {
            _splitsAWord = _splitsAWord || !atLastBreak;
            return atLastBreak.value_or(line);
        }
        if (code != U' ') line.Width = right;
        line.PenEnd = right;
        ++line.End;
    }
    return line;
}

} // namespace ovelin::engine
