#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/routines/routine.h"

namespace ovelin::engine {

struct HttpHeader {
    std::string Name;
    std::string Value;
};

struct HttpResponse {
    /// 0 when no answer came.
    int Status = 0;
    /// As they were received, with the status line.
    std::string Headers;
    std::string Text;
    /// Empty exactly when the server answered with a status from 200 to 299.
    std::string Error;
};

/// An HTTP POST that never blocks. It starts at once, moves on whenever it is polled, and gives up
/// after 30 s. Copies share one request, which is abandoned with the last of them.
class HttpPost {
public:
    HttpPost(const std::string& url, std::string body, const std::vector<HttpHeader>& headers);

    /// Does what can be done without waiting. True once the request has ended, well or badly.
    bool Poll() const;
    /// Polls in every frame until the request has ended.
    Routine WaitHandle() const;

    /// Throws `InvalidOperationError` before the request has ended.
    const HttpResponse& Response() const;

private:
    struct Transfer;

    std::shared_ptr<Transfer> _transfer;
};

} // namespace ovelin::engine
