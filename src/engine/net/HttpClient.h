#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { get, post };

    Method method = Method::get;
    std::string url;
    std::string tag;
    /// Whole lines, such as "Accept: text/plain".
    std::vector<std::string> headers;
    std::string body;
    /// For the whole exchange, redirects included.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    /// A longer reply fails.
    std::size_t maxReplyBytes = std::size_t{16} << 20;
};

struct HttpResponse {
    HttpRequest request;
    /// The whole reply arrived, with a status in the 200s.
    bool succeeded = false;
    /// The HTTP status; 0 unless a whole reply arrived.
    int responseCode = 0;
    std::string data;
    /// Why it did not succeed.
    std::string error;
};

/// Sends requests in the background: http and https only, also after redirects, with certificates verified.
/// Quitting never waits for a request. Any thread.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpClient& getInstance();
    HttpClient();
    ~HttpClient();

    /// `onReply` runs exactly once, on the main thread in a later step of the scheduler, even for a bad address.
    void send(HttpRequest request, Callback onReply);

    /// The requests whose replies have not yet been posted to the scheduler.
    int pendingCount() const;
    /// Waits until every reply is posted; the scheduler's next step delivers them. False when the time ran out.
    bool waitUntilIdle(std::chrono::milliseconds timeout = std::chrono::seconds(10));

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
