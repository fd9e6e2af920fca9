/*
 * Turns text into characters that each carry an optional colour. ParseMarkup eats the text from
 * the front, either a tag that changes the stack of open colours or a run of ordinary characters,
 * which takes the innermost colour.
 */
#include "engine/ui/text/markup.h"

#include "engine/core/utf8.h"

namespace ovelin::engine {
namespace {

constexpr std::string_view OpeningTag = "<color=";
constexpr std::string_view ClosingTag = "</color>";

/// Takes a tag off the front of `text` and applies it to `inks`; false if none stands there.
bool TakeTag(std::string_view& text, std::vector<Color>& inks) {
    // With no colour open, a closing tag fails both tests and is shown as text.
    if (text.starts_with(ClosingTag) && !inks.empty()) {
        inks.pop_back();
        text.remove_prefix(ClosingTag.size());
        return true;
    }
    if (!text.starts_with(OpeningTag)) return false;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    const auto ink = Color::Parse(text.substr(OpeningTag.size(), end - OpeningTag.size()));
    if (!ink) return false;
    inks.push_back(*ink);
    text.remove_prefix(end + 1);
    return true;
}

void Append(StyledText& styled, std::string_view text, std::optional<Color> ink) {
    for (const char32_t code : DecodeUtf8(text)) styled.push_back({code, ink});
}

} // namespace

StyledText ParseMarkup(std::string_view text) {
    StyledText styled;
    std::vector<Color> inks;
    while (!text.empty()) {
        if (TakeTag(text, inks)) continue;
        // The search starts at 1 because a '<' in front was just refused as a tag. It joins the
        // run, so the loop always advances: "a<b" gives "a" and then "<b".
        const std::string_view run = text.substr(0, text.find('<', 1));
        Append(styled, run, inks.empty() ? std::nullopt : std::optional(inks.back()));
        text.remove_prefix(run.size());
    }
    return styled;
}

StyledText PlainText(std::string_view text) {
    StyledText styled;
    Append(styled, text, std::nullopt);
    return styled;
}

} // namespace ovelin::engine
