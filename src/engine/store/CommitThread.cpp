/*
 * Moves changes from the callers' threads to the disk on one writer thread. The mutex guards the
 * queue and the request numbers: submit and drain raise requested_, and run takes the whole queue,
 * writes it with the lock released, then publishes the outcome in attempted_ and written_. Failed
 * changes return to the queue, to be tried again after kRetryDelay or at the next request.
 */
#include "engine/store/CommitThread.h"

#include <chrono>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::chrono::seconds kRetryDelay{1};

}  // namespace

CommitThread::CommitThread(const std::string& directory)
    : directory_(directory), thread_([this](const std::stop_token& stop) { run(stop); }) {}

void CommitThread::submit(Changes changes) {
    const std::scoped_lock lock(mutex_);
    changes.merge(queued_);  // for a key in both, the newer value stays
    queued_ = std::move(changes);
    ++requested_;
    changed_.notify_all();
}

bool CommitThread::drain() {
    std::unique_lock lock(mutex_);
    if (written_ == requested_) return true;
    // A number of its own forces a fresh attempt without waiting out the retry delay. With 5
    // requested and 4 written this makes 6, and an attempt already under way for 5 does not
    // satisfy it.
    const std::uint64_t request = ++requested_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return attempted_ >= request; });
    return written_ >= request;
}

void CommitThread::run(const std::stop_token& stop) {
    const auto isWanted = [this] { return attempted_ < requested_; };
    std::unique_lock lock(mutex_);
    while (true) {
        if (queued_.empty()) {
            changed_.wait(lock, stop, isWanted);
        } else {
            changed_.wait_for(lock, stop, kRetryDelay, isWanted);
        }
        // A stop leaves the queue unwritten, so an owner drains first.
        if (stop.stop_requested()) return;

        const std::uint64_t request = requested_;
        Changes changes = std::exchange(queued_, {});
        lock.unlock();
        const bool succeeded = changes.empty() || write(changes);
        lock.lock();

        if (succeeded) {
            written_ = request;
        } else {
            // merge skips keys already queued, so a value submitted during the write wins over the
            // older one that failed.
            queued_.merge(changes);
        }
        attempted_ = request;
        changed_.notify_all();
    }
}

bool CommitThread::write(const Changes& changes) {
    try {
        directory_.write(changes);
        if (failure_.exchange(SaveFailure::none) != SaveFailure::none) log::info("the game is being saved again");
        return true;
    } catch (const StoreError& error) {
        if (failure_.exchange(error.failure()) == SaveFailure::none)
            log::error("cannot save the game, will retry: {}", error.what());
        return false;
    }
}

}  // namespace engine
