/*
 * Converts between UTF-8 bytes and code points. Decoding takes one checked sequence at a time and
 * on failure skips a single byte, so each round shortens the text and the loop ends. Both
 * directions share the table of least characters: decoding refuses overlong forms with it,
 * encoding picks the length.
 */
#include "engine/core/utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace ovelin::engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t LastCharacter = 0x10FFFF;
constexpr char32_t FirstSurrogate = 0xD800;
constexpr char32_t LastSurrogate = 0xDFFF;

/// The least character that takes one, two, three and four bytes.
constexpr std::array<char32_t, 4> LeastOfLength{0, 0x80, 0x800, 0x10000};

/// Takes a valid sequence off the front of `text`, or leaves it as it is.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto ones = static_cast<std::size_t>(std::countl_one(lead));
    const std::size_t length = std::max<std::size_t>(ones, 1);
    // The leading one bits give the length: 0xC3 has two, so it starts two bytes. Exactly one
    // marks a continuation byte, which cannot start a character.
    if (ones == 1 || length > LeastOfLength.size() || length > text.size()) return {};

    char32_t character = lead & (0x7FU >> ones);
    for (const char next : text.substr(1, length - 1)) {
        const auto byte = static_cast<unsigned char>(next);
        if (std::countl_one(byte) != 1) return {};
        character = (character << 6U) | (byte & 0x3FU);
    }
    const bool isSurrogate = character >= FirstSurrogate && character <= LastSurrogate;
    // Overlong forms fail here: 0xC0 0x80 yields 0, below the 0x80 that two bytes require.
    if (character < LeastOfLength[length - 1] || character > LastCharacter || isSurrogate) {
        return {};
    }
    text.remove_prefix(length);
    return character;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto character = TakeCharacter(text);
        if (!character) text.remove_prefix(1);
        characters += character.value_or(Replacement);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const auto length = static_cast<unsigned>(
            std::ranges::upper_bound(LeastOfLength, character) - LeastOfLength.begin());
        // For length 2 the shift gives 0x3FC0; the cast to char keeps the low byte, 0xC0 plus the
        // character's top bits.
        const unsigned leadMark = length == 1 ? 0 : 0xFF00U >> length;
        text += static_cast<char>(leadMark | (character >> (6 * (length - 1))));
        for (unsigned rest = length - 1; rest > 0; --rest) {
            text += static_cast<char>(0x80U | ((character >> (6 * (rest - 1))) & 0x3FU));
        }
    }
    return text;
}

} // namespace ovelin::engine
