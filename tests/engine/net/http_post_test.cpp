#include <chrono>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/net/http_post.h"
#include "support/scoped_variable.h"

namespace ovelin::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view Body = R"({"Plays":3})";

/// Answers one request on loopback. It shares the test's thread with the request, which therefore
/// could never end if it blocked.
class Listener {
public:
    Listener() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(listen(_socket, 1), 0);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        Url = fmt::format("http://127.0.0.1:{}/api/stats", ntohs(address.sin_port));
    }
    ~Listener() {
        close(_connection);
        close(_socket);
    }

    HttpResponse Answer(const HttpPost& post, std::string_view answer) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        for (Routine wait = post.WaitHandle(); wait.Step(); std::this_thread::yield()) {
            if (std::chrono::steady_clock::now() > deadline) break;
            if (_connection < 0) _connection = accept(_socket, nullptr, nullptr);

            char bytes[1024];
            const ssize_t size = recv(_connection, bytes, sizeof bytes, MSG_DONTWAIT);
            if (size <= 0 || !Request.append(bytes, size).ends_with(Body)) continue;
            send(_connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            shutdown(_connection, SHUT_WR);
        }
        return post.Response();
    }

    std::string Url;
    std::string Request;

private:
    ScopedVariable _noProxy{"no_proxy", "*"};
    int _socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int _connection = -1;
};

TEST(HttpPost, SendsItsBodyAndKeepsTheAnswer) {
    Listener listener;
    const HttpPost post(listener.Url, std::string(Body), {{"Content-Type", "application/json"}});
    EXPECT_THROW(post.Response(), InvalidOperationError);

    const HttpResponse response =
        listener.Answer(post, "HTTP/1.1 200 OK\r\nX-Seen: 1\r\n\r\nthanks");

    EXPECT_THAT(listener.Request, StartsWith("POST /api/stats HTTP/1.1\r\n"));
    EXPECT_THAT(listener.Request, HasSubstr("\r\nContent-Type: application/json\r\n"));
    EXPECT_THAT(listener.Request, EndsWith("\r\n\r\n" + std::string(Body)));
    EXPECT_EQ(response.Error, "");
    EXPECT_EQ(response.Text, "thanks");
    EXPECT_THAT(response.Headers, HasSubstr("X-Seen: 1"));
}

TEST(HttpPost, AnythingButACompleteSuccessIsAnError) {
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
        Listener listener;
        const auto response =
            listener.Answer(HttpPost(listener.Url, std::string(Body), {}), answer);
        EXPECT_EQ(response.Status, status);
        EXPECT_NE(response.Error, "") << answer;
    }
}

TEST(HttpPost, SpeaksNothingButHttp) {
    const HttpPost post("file:///dev/null", "", {});
    ASSERT_TRUE(post.Poll());
    EXPECT_EQ(post.Response().Error, "Unsupported protocol");
}

} // namespace
} // namespace ovelin::test
