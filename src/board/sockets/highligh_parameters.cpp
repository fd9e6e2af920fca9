/*
 * Hashes and prints a highlight by its colour and fill, the same two members that its equality
 * compares.
 */
#include "board/sockets/highligh_parameters.h"

#include <fmt/core.h>

namespace ovelin::board {

std::size_t HighlighParameters::GetHashCode() const {
    constexpr std::size_t Spread = 397;
    std::size_t hash = 0;
    // Multiplying after each channel makes their order count, so swapped red and blue normally
    // hash differently.
    for (const float channel : {Color.R, Color.G, Color.B, Color.A})
        hash = (hash ^ std::hash<float>()(channel)) * Spread;
    return hash ^ std::hash<bool>()(Fill);
}

std::string HighlighParameters::ToString() const {
    return fmt::format("Color: ({}, {}, {}, {}), Fill: {}", Color.R, Color.G, Color.B, Color.A,
                       Fill);
}

} // namespace ovelin::board
