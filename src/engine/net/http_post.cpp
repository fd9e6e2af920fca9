/*
 * Sends one POST through a libcurl multi handle that drives a single easy handle. The constructor
 * sets the request up and polls once. Later polls move it on until `End` records the status or the
 * failure, and only then does `Response` give the result out. libcurl keeps raw pointers into the
 * shared `Transfer`, which therefore neither moves nor is copied.
 */
#include "engine/net/http_post.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/net/network_error.h"

namespace ovelin::engine {
namespace {

constexpr long TimeoutSeconds = 30;
constexpr std::size_t MaxResponseSize = 1024 * 1024;

/// Taking less than it is given makes libcurl fail the transfer.
std::size_t Append(char* bytes, std::size_t /*itemSize*/, std::size_t count, void* target) {
    auto& text = *static_cast<std::string*>(target);
    // The limit holds for the headers and the text separately. Exactly 1048576 bytes still fit;
    // one more ends the transfer with an error.
    if (text.size() + count > MaxResponseSize) return 0;
    text.append(bytes, count);
    return count;
}

// Taken by value, so that the routine's copy keeps the transfer alive when the caller drops its
// own.
Routine PollUntilEnded(HttpPost request) {
    while (!request.Poll()) WAIT(NextFrame());
}

} // namespace

struct HttpPost::Transfer {
    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The order matters: the request leaves the driver before either is cleaned up, and the
        // header list outlives the request that refers to it.
        curl_multi_remove_handle(Driver, Request);
        curl_easy_cleanup(Request);
        curl_multi_cleanup(Driver);
        curl_slist_free_all(Headers);
    }

    void End(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(Request, CURLINFO_RESPONSE_CODE, &status);
        Response.Status = static_cast<int>(status);
        // A transfer error wins over the status. Redirects are not followed, so 302 / 100 = 3 is
        // reported as an error, while 204 passes.
        if (result != CURLE_OK) Response.Error = curl_easy_strerror(result);
        else if (status / 100 != 2) Response.Error = fmt::format("HTTP status {}", status);
        HasEnded = true;
    }

    CURL* Request = curl_easy_init();
    CURLM* Driver = curl_multi_init();
    curl_slist* Headers = nullptr;
    std::string Body;
    HttpResponse Response;
    bool HasEnded = false;
};

HttpPost::HttpPost(const std::string& url, std::string body, const std::vector<HttpHeader>& headers)
    : _transfer(std::make_shared<Transfer>()) {
    Transfer& transfer = *_transfer;
    CURL* request = transfer.Request;
    if (!request || !transfer.Driver) throw NetworkError("Cannot start an HTTP request");

    transfer.Body = std::move(body);
    for (const auto& [name, value] : headers) {
        transfer.Headers = curl_slist_append(transfer.Headers, (name + ": " + value).c_str());
    }

    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_HTTPHEADER, transfer.Headers);
    // libcurl does not copy the body, hence the string kept in the transfer. The explicit size
    // lets it contain zero bytes.
    curl_easy_setopt(request, CURLOPT_POSTFIELDS, transfer.Body.data());
    curl_easy_setopt(request, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.Body.size()));
    curl_easy_setopt(request, CURLOPT_HEADERFUNCTION, Append);
    curl_easy_setopt(request, CURLOPT_HEADERDATA, &transfer.Response.Headers);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &transfer.Response.Text);
    curl_easy_setopt(request, CURLOPT_TIMEOUT, TimeoutSeconds);
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // Abandoning a request would otherwise wait for its name lookup.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);

    curl_multi_add_handle(transfer.Driver, request);
    Poll();
}

bool HttpPost::Poll() const {
    Transfer& transfer = *_transfer;
    if (transfer.HasEnded) return true;

    int running = 0;
    // The driver has one request, so none running means that this one has ended.
    if (curl_multi_perform(transfer.Driver, &running) != CURLM_OK || running == 0) {
        int remaining = 0;
        const CURLMsg* outcome = curl_multi_info_read(transfer.Driver, &remaining);
        // Without an outcome, as when the driver itself failed, an error is still recorded, so
        // that waiting ends.
        transfer.End(outcome ? outcome->data.result : CURLE_FAILED_INIT);
    }
    return transfer.HasEnded;
}

Routine HttpPost::WaitHandle() const {
    return PollUntilEnded(*this);
}

const HttpResponse& HttpPost::Response() const {
    if (!_transfer->HasEnded) throw InvalidOperationError("The HTTP request has not ended yet");
    return _transfer->Response;
}

} // namespace ovelin::engine
