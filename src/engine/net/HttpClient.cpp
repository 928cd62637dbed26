/*
 * Runs HTTP transfers on one background thread with libcurl's multi interface. A request is
 * prepared on the caller's thread, queued under the mutex and announced by a wakeup; the worker
 * then moves it into the running set, drives it and finishes it. The queue and the pending count
 * are shared under the mutex, while the running set belongs to the worker thread alone.
 */
#include "engine/net/HttpClient.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/base/Scheduler.h"
#include "engine/net/Transfer.h"

namespace engine {

/// One thread, started by the first request, drives all transfers at once and sleeps while there are none.
class HttpClient::Worker {
public:
    ~Worker() {
        if (!thread_.joinable()) return;
        // The stop request alone would not end a sleeping poll, hence the wakeup. Joining comes
        // before the running set is touched, as the thread uses that set without a lock.
        thread_.request_stop();
        curl_multi_wakeup(multi_.get());
        thread_.join();
        for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_.get(), handle);
    }

    void add(std::unique_ptr<Transfer> transfer) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(transfer));
        // Counts a transfer from here until its finish has returned, whether it is queued or
        // running.
        ++pending_;
        // Started under the lock, so two simultaneous first requests cannot start two threads.
        if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
        // A wakeup sent while the worker is not polling makes its next poll return at once, so the
        // new transfer is not left waiting.
        curl_multi_wakeup(multi_.get());
    }

    int pendingCount() {
        const std::scoped_lock lock(mutex_);
        return pending_;
    }

    bool waitUntilIdle(std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        return idle_.wait_for(lock, timeout, [this] { return pending_ == 0; });
    }

private:
    /// libcurl shortens the sleep by itself when a transfer needs it.
    static constexpr int kLongestSleepMs = 3'600'000;

    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            startWaiting();
            int active = 0;
            curl_multi_perform(multi_.get(), &active);
            finishEnded();
            curl_multi_poll(multi_.get(), nullptr, 0, kLongestSleepMs, nullptr);
        }
    }

    void startWaiting() {
        const std::scoped_lock lock(mutex_);
        for (auto& transfer : std::exchange(waiting_, {})) {
            CURL* handle = transfer->handle();
            curl_multi_add_handle(multi_.get(), handle);
            // Keyed by the handle, because that is how libcurl names a transfer when it reports
            // the end.
            running_.emplace(handle, std::move(transfer));
        }
    }

    void finishEnded() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
            // Read before the handle is removed, since the message does not survive that.
            const CURLcode result = message->data.result;
            const auto ended = running_.extract(message->easy_handle);
            curl_multi_remove_handle(multi_.get(), ended.key());
            // Runs without the mutex, so other threads can still add requests meanwhile.
            ended.mapped()->finish(result);

            const std::scoped_lock lock(mutex_);
            // Lowered only after finish, so a waiter that sees zero knows that every transfer
            // added so far has been finished.
            if (--pending_ == 0) idle_.notify_all();
        }
    }

    Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
    std::map<CURL*, std::unique_ptr<Transfer>> running_;

    std::mutex mutex_;
    std::condition_variable idle_;
    std::vector<std::unique_ptr<Transfer>> waiting_;
    int pending_ = 0;
    std::jthread thread_;
};

HttpClient& HttpClient::getInstance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    // Both are set up first so that, at exit, they outlast the thread that uses them.
    Scheduler::getInstance();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    worker_ = std::make_unique<Worker>();
}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback onReply) {
    auto transfer = std::make_unique<Transfer>(std::move(request), std::move(onReply));
    // A request that cannot be prepared fails on the caller's thread. It never reaches the worker
    // or the pending count.
    if (std::string error = transfer->prepare(); !error.empty()) return transfer->fail(std::move(error));
    worker_->add(std::move(transfer));
}

int HttpClient::pendingCount() const {
    return worker_->pendingCount();
}

bool HttpClient::waitUntilIdle(std::chrono::milliseconds timeout) {
    return worker_->waitUntilIdle(timeout);
}

}  // namespace engine
