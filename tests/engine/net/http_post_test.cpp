/*
 * Posts a body to a small listener in the same process and checks both what was sent and what came
 * back. The listener serves one canned answer while it keeps polling the post, so neither side
 * blocks the other.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/net/http_post.h"
#include "support/http_listener.h"

namespace ovelin::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view Body = R"({"Plays":3})";

HttpResponse Answer(HttpListener& listener, const HttpPost& post, std::string_view answer) {
    listener.Serve(Body, answer, [&post] { return post.Poll(); });
    return post.Response();
}

TEST(HttpPost, SendsItsBodyAndKeepsTheAnswer) {
    HttpListener listener;
    const HttpPost post(listener.Url, std::string(Body), {{"Content-Type", "application/json"}});
    // Nothing has polled the post yet, and asking for the answer before it is complete is an
    // error.
    EXPECT_THROW(post.Response(), InvalidOperationError);

    const HttpResponse response =
        Answer(listener, post, "HTTP/1.1 200 OK\r\nX-Seen: 1\r\n\r\nthanks");

    EXPECT_THAT(listener.Request, StartsWith("POST /api/stats HTTP/1.1\r\n"));
    EXPECT_THAT(listener.Request, HasSubstr("\r\nContent-Type: application/json\r\n"));
    EXPECT_THAT(listener.Request, EndsWith("\r\n\r\n" + std::string(Body)));
    EXPECT_EQ(response.Error, "");
    EXPECT_EQ(response.Text, "thanks");
    EXPECT_THAT(response.Headers, HasSubstr("X-Seen: 1"));
}

TEST(HttpPost, AnythingButACompleteSuccessIsAnError) {
    // A status of 200 is not enough: the third answer promises 9 bytes and sends 3. The redirect
    // is reported and not followed, and an empty answer leaves the status at 0.
    const struct {
        std::string_view answer;
        int status;
    } cases[] = {
        {"HTTP/1.1 500 Oops\r\n\r\n", 500},
        {"HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\n\r\n", 302},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", 200},
        {"", 0},
    };
    for (const auto& [answer, status] : cases) {
        HttpListener listener;
        const auto response =
            Answer(listener, HttpPost(listener.Url, std::string(Body), {}), answer);
        EXPECT_EQ(response.Status, status);
        EXPECT_NE(response.Error, "") << answer;
    }
}

TEST(HttpPost, SpeaksNothingButHttp) {
    const HttpPost post("file:///dev/null", "", {});
    // Must be over at the first poll, since the scheme is refused before any transfer.
    ASSERT_TRUE(post.Poll());
    EXPECT_EQ(post.Response().Error, "Unsupported protocol");
}

} // namespace
} // namespace ovelin::test
