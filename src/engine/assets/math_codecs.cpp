/*
 * Reads a colour from a string or from numbers, and writes it back as four numbers whichever form
 * it came from.
 */
#include "engine/assets/math_codecs.h"

#include <array>

namespace ovelin::engine {

void JsonCodec<Color>::Read(const JsonView& json, Color& value, const JsonContext&) {
    if (json.IsString()) {
        const auto parsed = Color::Parse(json.AsString());
        if (!parsed) json.Fail("expected a colour such as \"#46C0F4\"");
        value = *parsed;
        return;
    }
    // Alpha stays 1 if the array has three numbers. Reading into a local array leaves `value`
    // untouched when ReadFloats throws.
    float channels[] = {1, 1, 1, 1};
    json.ReadFloats(channels, 3);
    value = {channels[0], channels[1], channels[2], channels[3]};
}

void JsonCodec<Color>::Write(JsonWriter& writer, const Color& value, const JsonContext&) {
    writer.Floats(std::array{value.R, value.G, value.B, value.A});
}

} // namespace ovelin::engine
