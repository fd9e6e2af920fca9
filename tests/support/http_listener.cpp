/*
 * Plays a small web server on the test's own thread. Serve alternates between advancing the client
 * and polling the sockets, neither of which may block, and collects the incoming bytes in Request.
 */
#include "support/http_listener.h"

#include <chrono>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ovelin::test {

HttpListener::HttpListener() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    // The port stays 0, so the system picks a free one, which getsockname then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(_socket, 1), 0);
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    Port = ntohs(address.sin_port);
    Url = fmt::format("http://127.0.0.1:{}/api/stats", Port);
}

HttpListener::~HttpListener() {
    close(_connection);
    close(_socket);
}

void HttpListener::Serve(std::string_view body, std::string_view answer,
                         const std::function<bool()>& advance) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (; !advance() && std::chrono::steady_clock::now() < deadline; std::this_thread::yield()) {
        // Without a waiting client this stays -1; recv then fails too, and the next turn tries
        // again.
        if (_connection < 0) _connection = accept(_socket, nullptr, nullptr);

        char bytes[1024];
        const ssize_t size = recv(_connection, bytes, sizeof bytes, MSG_DONTWAIT);
        if (size <= 0 || !Request.append(bytes, size).ends_with(body)) continue;
        // MSG_NOSIGNAL turns a connection closed by the client into an error instead of a SIGPIPE
        // that would end the test.
        send(_connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        shutdown(_connection, SHUT_WR);
    }
}

} // namespace ovelin::test
