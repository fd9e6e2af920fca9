/*
 * Writes and reads messages made of single bytes and length-prefixed texts, with no marks for
 * field types, so a reader must ask for the fields in the order they were written.
 */
#include "engine/net/message_bytes.h"

#include "engine/core/error.h"

namespace ovelin::engine {
namespace {

constexpr int GroupBits = 7;
constexpr std::uint8_t MoreFollows = 1 << GroupBits;
constexpr int MaxGroups = 5;

} // namespace

MessageWriter& MessageWriter::Byte(std::uint8_t value) {
    _bytes += static_cast<char>(value);
    return *this;
}

MessageWriter& MessageWriter::Text(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= MoreFollows; length >>= GroupBits) {
        // The cast keeps the low seven bits and the flag: a length of 300 becomes 0xAC, then 0x02.
        Byte(static_cast<std::uint8_t>(length | MoreFollows));
    }
    Byte(static_cast<std::uint8_t>(length));
    _bytes += text;
    return *this;
}

std::uint8_t MessageReader::Byte() {
    return static_cast<std::uint8_t>(Take(1).front());
}

std::string MessageReader::Text() {
    std::uint64_t length = 0;
    for (int group = 0; group < MaxGroups; ++group) {
        const std::uint8_t byte = Byte();
        // Widened before the shift, since the fifth group moves by 28 bits and may pass 32.
        length |= static_cast<std::uint64_t>(byte & ~MoreFollows) << (group * GroupBits);
        if (byte < MoreFollows) return std::string(Take(length));
    }
    throw DataError("The length of a text in the message has too many bytes");
}

std::string_view MessageReader::Take(std::uint64_t count) {
    // Checked before anything is taken, so a false length allocates nothing.
    if (count > _rest.size()) throw DataError("The message ends too soon");
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
}

} // namespace ovelin::engine
