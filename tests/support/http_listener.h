#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "support/scoped_variable.h"

namespace ovelin::test {

/// Answers one request on loopback. It shares the test's thread with the request, which therefore
/// could never end if it blocked.
class HttpListener {
public:
    HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;
    ~HttpListener();

    /// Calls `advance` until it gives true, and sends `answer` once `body` has arrived.
    void Serve(std::string_view body, std::string_view answer,
               const std::function<bool()>& advance);

    int Port = 0;
    std::string Url;
    std::string Request;

private:
    ScopedVariable _noProxy{"no_proxy", "*"};
    int _socket;
    int _connection = -1;
};

} // namespace ovelin::test
