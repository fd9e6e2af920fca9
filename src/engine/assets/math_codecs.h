#pragma once

#include <cstddef>

#include "engine/assets/json_codecs.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace ovelin::engine {

/// An array of numbers. A 3-vector may leave out its z, which then keeps its value.
template <glm::length_t Length>
struct JsonCodec<glm::vec<Length, float>> {
    using Vector = glm::vec<Length, float>;

    static void Read(const JsonView& json, Vector& value, const JsonContext&) {
        float numbers[Length];
        for (int i = 0; i < Length; ++i) numbers[i] = value[i];
        json.ReadFloats(numbers, Length == 4 ? 4 : 2);
        for (int i = 0; i < Length; ++i) value[i] = numbers[i];
    }
    static void Write(JsonWriter& writer, const Vector& value, const JsonContext&) {
        writer.BeginArray();
        for (int i = 0; i < Length; ++i) writer.Number(value[i]);
        writer.EndArray();
    }
};

/// "#RRGGBB", "#RRGGBBAA", or an array of three or four numbers.
template <>
struct JsonCodec<Color> {
    static void Read(const JsonView& json, Color& value, const JsonContext&);
    static void Write(JsonWriter& writer, const Color& value, const JsonContext&);
};

} // namespace ovelin::engine
