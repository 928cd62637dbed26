#include "support/LoopbackServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/Scheduler.h"
#include "engine/net/HttpClient.h"

namespace test {

struct LoopbackServer::State {
    using Answer = std::function<void(httplib::Response&)>;

    void setAnswer(const std::string& path, Answer answer) {
        const std::scoped_lock lock(mutex);
        answers[path] = std::move(answer);
    }

    void handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.method,
                            request.path,
                            request.target,
                            {request.headers.begin(), request.headers.end()},
                            request.body});
        const Answer answer = answers[request.path];
        lock.unlock();
        response.status = 404;
        if (answer) answer(response);
    }

    std::mutex mutex;
    std::condition_variable closed;
    bool closing = false;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
    httplib::Server server;
    int port = 0;
    std::jthread thread;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    httplib::Server& server = state_->server;
    const httplib::Server::Handler handler = std::bind_front(&State::handle, state_.get());
    server.Get(".*", handler).Post(".*", handler);
    server.set_keep_alive_max_count(1);  // an open connection would hold up the destructor
    state_->port = server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("no free port on the loopback interface");
    state_->thread = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(state_->mutex);
        state_->closing = true;
    }
    state_->closed.notify_all();
    state_->server.stop();
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void LoopbackServer::reply(const std::string& path, std::string body, int status) {
    state_->setAnswer(path, [body = std::move(body), status](httplib::Response& response) {
        response.status = status;
        response.set_content(body, "application/octet-stream");
    });
}

void LoopbackServer::redirect(const std::string& path, std::string location) {
    state_->setAnswer(path, [to = std::move(location)](httplib::Response& response) { response.set_redirect(to); });
}

void LoopbackServer::cutOff(const std::string& path, std::string body) {
    state_->setAnswer(path, [body = std::move(body)](httplib::Response& response) {
        response.status = 200;
        response.set_content_provider(body.size() + 1, "application/octet-stream",
                                      [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size());
                                          return false;
                                      });
    });
}

void LoopbackServer::neverAnswer(const std::string& path) {
    state_->setAnswer(path, [&state = *state_](httplib::Response&) {
        std::unique_lock lock(state.mutex);
        state.closed.wait(lock, [&] { return state.closing; });
    });
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

void deliverHttpReplies() {
    // A fixed count, since a request that a reply sends may be answered before anyone sees it pending.
    constexpr int kLongestChain = 8;
    constexpr std::chrono::minutes kPatience(2);  // enough for a busy machine under the sanitizers
    for (int round = 0; round < kLongestChain; ++round) {
        ASSERT_TRUE(engine::HttpClient::getInstance().waitUntilIdle(kPatience)) << "a request was never answered";
        engine::Scheduler::getInstance().update(0);
    }
}

}  // namespace test
