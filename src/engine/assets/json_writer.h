#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// Writes compact JSON, value by value. Inside an object each value follows its `Key`.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    JsonWriter& Key(std::string_view key);

    void Null() { Append("null"); }
    void Bool(bool value) { Append(value ? "true" : "false"); }
    void Integer(std::int64_t value);
    /// The shortest digits that read back as `value`. Throws for infinity and not-a-number.
    void Number(float value);
    void Number(double value);
    void Floats(std::span<const float> values);
    /// Bytes that are not UTF-8 become the replacement character.
    void String(std::string_view value);

    const std::string& Text() const { return _text; }

private:
    void Open(char bracket);
    void Close(char bracket);
    void Append(std::string_view value);

    std::string _text;
    bool _needsComma = false;
};

} // namespace ovelin::engine
