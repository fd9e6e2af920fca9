#pragma once

#include <optional>
#include <string_view>

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// Red, green, blue and opacity, each from 0 to 1, not premultiplied.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Reads "#RRGGBB" or "#RRGGBBAA"; gives nothing for any other text.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(const Color& tint) const {
        return {R * tint.R, G * tint.G, B * tint.B, A * tint.A};
    }
    bool operator==(const Color&) const = default;
};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t,
            from.B + (to.B - from.B) * t, from.A + (to.A - from.A) * t};
}

} // namespace ovelin::engine
