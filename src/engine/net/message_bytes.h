#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/namespace.h"

namespace ovelin::engine {

/// Builds the bytes of a message, field by field.
class MessageWriter {
public:
    MessageWriter& Byte(std::uint8_t value);
    /// The number of bytes, seven bits at a time from the lowest, and then the bytes.
    MessageWriter& Text(std::string_view text);

    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

/// Reads what a `MessageWriter` wrote. A message that ends too soon throws a `DataError`.
class MessageReader {
public:
    /// The bytes must outlast the reader.
    explicit MessageReader(std::string_view bytes) : _rest(bytes) {}

    std::uint8_t Byte();
    std::string Text();

private:
    std::string_view Take(std::uint64_t count);

    std::string_view _rest;
};

} // namespace ovelin::engine
