/*
 * Writes texts as a length and then their bytes, and reads them back.
 */
#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/net/message_bytes.h"

namespace ovelin::test {
namespace {

TEST(MessageBytes, ATextFollowsItsLengthInGroupsOfSevenBits) {
    // The low seven bits come first, and the top bit says that more follow: 200 is 72 + 1 * 128,
    // so 72 + 128 = C8, then 01.
    const struct {
        std::size_t size;
        std::string prefix;
    } cases[] = {
        {0, std::string(1, 0)}, {127, "\x7F"},           {128, "\x80\x01"},
        {200, "\xC8\x01"},      {16384, "\x80\x80\x01"},
    };
    for (const auto& [size, prefix] : cases) {
        const std::string text(size, 'x');
        const std::string bytes = MessageWriter().Text(text).Bytes();
        EXPECT_EQ(bytes, prefix + text);
        EXPECT_EQ(MessageReader(bytes).Text(), text);
    }
}

TEST(MessageBytes, ALengthThatLiesIsAnError) {
    // In turn: no length, an unfinished one, 3 with two bytes left, a huge one, and one of too
    // many groups.
    for (const char* bytes :
         {"", "\x80", "\x03xy", "\xFF\xFF\xFF\xFF\x7Fx", "\x81\x80\x80\x80\x80\x80x"}) {
        EXPECT_THROW(MessageReader(bytes).Text(), DataError);
    }
}

} // namespace
} // namespace ovelin::test
