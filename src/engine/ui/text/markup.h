#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace ovelin::engine {

struct StyledCharacter {
    char32_t Code = 0;
    /// None where the text's own colour holds.
    std::optional<Color> Ink;
};

using StyledText = std::vector<StyledCharacter>;

/// Reads `<color=#RRGGBB>` and `</color>`, which may nest or stay open. Whatever else looks like a
/// tag is ordinary text.
StyledText ParseMarkup(std::string_view text);

StyledText PlainText(std::string_view text);

} // namespace ovelin::engine
