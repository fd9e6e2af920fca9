/*
 * Builds JSON text in one string, with a single flag to place the commas. Values and opening
 * brackets go through Append, which writes a comma first if a value came before; Open and Key then
 * clear the flag, and Close sets it. Callers must pair brackets and keys themselves, as nothing
 * here checks them.
 */
#include "engine/assets/json_writer.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace ovelin::engine {
namespace {

template <class Real>
std::string Digits(Real value) {
    if (!std::isfinite(value)) throw std::invalid_argument("JSON holds only finite numbers");
    // Formatting in the value's own type keeps floats short: 0.1f gives 0.1, but widened to double
    // it would give 0.10000000149011612.
    return fmt::format("{}", value);
}

} // namespace

JsonWriter& JsonWriter::Key(std::string_view key) {
    String(key);
    _text += ':';
    _needsComma = false;
    return *this;
}

void JsonWriter::Integer(std::int64_t value) {
    Append(std::to_string(value));
}

void JsonWriter::Number(float value) {
    Append(Digits(value));
}

void JsonWriter::Number(double value) {
    Append(Digits(value));
}

void JsonWriter::Floats(std::span<const float> values) {
    BeginArray();
    for (const float value : values) Number(value);
    EndArray();
}

void JsonWriter::String(std::string_view value) {
    using Json = nlohmann::ordered_json;
    Append(Json(value).dump(-1, ' ', false, Json::error_handler_t::replace));
}

void JsonWriter::Open(char bracket) {
    Append({&bracket, 1});
    _needsComma = false;
}

void JsonWriter::Close(char bracket) {
    // Bypasses Append, because no comma may stand before a closing bracket.
    _text += bracket;
    _needsComma = true;
}

void JsonWriter::Append(std::string_view value) {
    if (_needsComma) _text += ',';
    _text += value;
    _needsComma = true;
}

} // namespace ovelin::engine
