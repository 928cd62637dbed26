#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "engine/store/SaveDirectory.h"

namespace engine {

/// Carries changes to the disk. Those that queue up behind a slow or failed write go together in the next one.
class CommitThread {
public:
    /// Throws a StoreError when the directory cannot be used.
    explicit CommitThread(const std::string& directory);

    const Preferences::Values& valuesAtStart() const { return directory_.valuesAtStart(); }
    void submit(Changes changes);
    /// Waits for one attempt at everything submitted so far, and says whether it is on the disk.
    bool drain();
    SaveFailure failure() const { return failure_; }

private:
    void run(const std::stop_token& stop);
    bool write(const Changes& changes);

    SaveDirectory directory_;
    /// Read by the main thread, to tell the player.
    std::atomic<SaveFailure> failure_ = SaveFailure::none;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    Changes queued_;
    /// Requests are numbered: the last one made, the last one tried, and the last one on the disk.
    std::uint64_t requested_ = 0;
    std::uint64_t attempted_ = 0;
    std::uint64_t written_ = 0;
    std::jthread thread_;
};

}  // namespace engine
