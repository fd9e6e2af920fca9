/*
 * Measures UTF-8 text in 16-bit units by reading lead bytes alone, and rejects arguments that
 * would have to be cut to fit.
 */
#include "multiplayer/peers/tools/validate.h"

#include <bit>
#include <stdexcept>

#include <fmt/core.h>

namespace ovelin::multiplayer {

std::string_view CutToLength(std::string_view text, int maxLength) {
    int length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // One leading 1 marks the rest of a character; four begin one that needs two units.
        const int leadingOnes = std::countl_one(static_cast<unsigned char>(text[i]));
        if (leadingOnes != 1) length += leadingOnes == 4 ? 2 : 1;
        // With a limit of 2, "a" and a four-byte character count 1 + 2 = 3 at the latter's first
        // byte, so "a" remains.
        if (length > maxLength) return text.substr(0, i);
    }
    return text;
}

void Validate::ArgumentLength(std::string_view argumentName, std::string_view value, int maxLenght,
                              bool canBeNull) {
    if (value.empty() && !canBeNull) {
        throw std::invalid_argument(fmt::format("{} must not be null", argumentName));
    }
    if (CutToLength(value, maxLenght) != value) {
        throw std::invalid_argument(
            fmt::format("{} length must be no more than {}", argumentName, maxLenght));
    }
}

} // namespace ovelin::multiplayer
