#pragma once

#include "engine/assets/math_codecs.h"

namespace ovelin::engine {

/// The part of a rectangle that something holds on to, in fractions from its lower left corner.
/// Along an axis where `Min` and `Max` differ, it stretches with the rectangle.
struct Anchors {
    Vec2 Min{0.5f};
    Vec2 Max{0.5f};

    static constexpr Anchors At(Vec2 point) { return {point, point}; }
    static constexpr Anchors Fill() { return {Vec2(0), Vec2(1)}; }

    Vec2 Center() const { return (Min + Max) / 2.0f; }
    bool operator==(const Anchors&) const = default;
};

/// A name such as "TopLeft", "Fill" or "FillTop"; `[x, y]`; or `[left, bottom, right, top]`.
template <>
struct JsonCodec<Anchors> {
    static void Read(const JsonView& json, Anchors& anchors, const JsonContext& context);
    static void Write(JsonWriter& writer, const Anchors& anchors, const JsonContext& context);
};

/// One of nine places in a rectangle.
enum class Alignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

EnumNames NamesOf(Alignment alignment);

/// The place in fractions from the lower left corner.
Vec2 FractionOf(Alignment alignment);

} // namespace ovelin::engine
