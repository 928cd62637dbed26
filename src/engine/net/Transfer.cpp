/*
 * Carries one request through a libcurl easy handle and hands the outcome to its callback.
 * `prepare` checks the input before it creates the handle, and a text from it means that there is
 * nothing to run. While the handle runs, libcurl passes the body to `receive` piece by piece.
 * `finish` and `fail` both end in `deliver`, which moves the response out, so only one of them may
 * be called. The object must stay where it is until the transfer ends, since libcurl holds
 * pointers into it.
 */
#include "engine/net/Transfer.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/base/Scheduler.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";

// Plain comparison is enough because `url::host` returns lower case, and it leaves an IPv6 host in
// its brackets.
bool isLoopback(const std::string& host) {
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

// libcurl sends each header string as it stands, so a line break inside one would start another
// header.
bool breaksLine(const std::string& header) {
    return header.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

Transfer::Transfer(HttpRequest request, HttpClient::Callback onReply)
    : response_{.request = std::move(request)}, onReply_(std::move(onReply)) {}

std::string Transfer::prepare() {
    if (!url::isHttp(response_.request.url)) return "not an http or https address";
    if (std::ranges::any_of(response_.request.headers, breaksLine)) return "a header holds a line break";
    handle_.reset(curl_easy_init());
    if (!handle_) return "out of memory";

    setLimits();
    describeRequest();
    curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(handle(), CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle(), CURLOPT_ERRORBUFFER, errorText_.data());
    return {};
}

void Transfer::setLimits() {
    curl_easy_setopt(handle(), CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle(), CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle(), CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle(), CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle(), CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // To libcurl a timeout of 0 means no limit at all.
    curl_easy_setopt(handle(), CURLOPT_TIMEOUT_MS, static_cast<long>(response_.request.timeout.count()));
    // Without this libcurl may use signals for its timeouts, which is not sound in a program with
    // several threads.
    curl_easy_setopt(handle(), CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a request waits for its name lookup.
    curl_easy_setopt(handle(), CURLOPT_QUICK_EXIT, 1L);
    if (isLoopback(url::host(response_.request.url))) curl_easy_setopt(handle(), CURLOPT_PROXY, "");
}

void Transfer::describeRequest() {
    const HttpRequest& request = response_.request;
    curl_easy_setopt(handle(), CURLOPT_URL, request.url.c_str());
    // The append returns the head of the list, usually the one it was given. Ownership is
    // therefore released first, or `reset` would free the list still in use.
    for (const std::string& header : request.headers)
        headers_.reset(curl_slist_append(headers_.release(), header.c_str()));
    curl_easy_setopt(handle(), CURLOPT_HTTPHEADER, headers_.get());
    if (request.method == HttpRequest::Method::post) {
        // libcurl does not copy the body, so it must stay unchanged in `response_` during the
        // transfer. The explicit size lets it contain zero bytes.
        curl_easy_setopt(handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle(), CURLOPT_POSTFIELDS, request.body.data());
    }
}

std::size_t Transfer::receive(char* bytes, std::size_t size, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    std::string& data = transfer.response_.data;
    const std::size_t length = size * count;
    // With a limit of 1000 and 900 bytes held, a piece of 100 still fits and one of 101 stops the
    // transfer.
    transfer.tooLong_ = data.size() + length > transfer.response_.request.maxReplyBytes;
    if (transfer.tooLong_) return CURL_WRITEFUNC_ERROR;
    data.append(bytes, length);
    return length;
}

void Transfer::finish(CURLcode result) {
    // Asked first, because libcurl itself would report only a failed write.
    if (tooLong_) return fail("the reply is too long");
    if (result != CURLE_OK) return fail(errorText_.front() != '\0' ? errorText_.data() : curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    response_.responseCode = static_cast<int>(status);
    // Whole-number division: 204 gives 2 and succeeds, 304 gives 3 and does not. The body is kept
    // either way.
    response_.succeeded = status / 100 == 2;
    if (!response_.succeeded) response_.error = fmt::format("the server answered with status {}", status);
    deliver();
}

// Drops a partly received body. The response code is still 0, as only `finish` sets it.
void Transfer::fail(std::string error) {
    response_.data.clear();
    response_.error = std::move(error);
    deliver();
}

void Transfer::deliver() {
    // The callback goes along whole, so that what it holds is also let go of on the main thread.
    Scheduler::getInstance().post([onReply = std::exchange(onReply_, {}), response = std::move(response_)] {
        if (onReply) onReply(response);
    });
}

}  // namespace engine
