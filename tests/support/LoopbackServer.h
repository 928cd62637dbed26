#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// A real HTTP server on a free port of 127.0.0.1. A path without a canned reply gets a 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// The path and the query, as sent.
        std::string target;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT" and then `path`.
    std::string url(const std::string& path = {}) const;

    /// These say how GET and POST requests for `path` are answered, whatever their query.
    void reply(const std::string& path, std::string body, int status = 200);
    void redirect(const std::string& path, std::string location);
    /// Sends `body`, having promised more, and hangs up.
    void cutOff(const std::string& path, std::string body);
    void neverAnswer(const std::string& path);

    /// Those received so far, oldest first.
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Steps the scheduler, with no time passing, until every request and those that its reply sent have been answered.
void deliverHttpReplies();

}  // namespace test
