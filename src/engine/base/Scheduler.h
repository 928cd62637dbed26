#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Countdown.h"

namespace engine {

/// Timers for services, which run whatever scene is up, and the road back to the main thread.
/// A node has timers of its own (`Node::schedule`), which stand still with its scene.
class Scheduler {
public:
    /// Receives the seconds since it last ran.
    using Step = std::function<void(float)>;

    static Scheduler& getInstance();

    /// Runs `step` every `interval` seconds (0: every frame), in place of the owner's timer of that key.
    /// With a `gate`, its time passes only while that is true.
    void schedule(const void* owner, std::string key, float interval, Step step, const bool* gate = nullptr);
    void scheduleOnce(const void* owner, std::string key, float delay, std::function<void()> step,
                      const bool* gate = nullptr);
    void unschedule(const void* owner, std::string_view key);
    void unscheduleAll(const void* owner);

    /// From any thread: runs `work` on the main thread at the end of a frame's step, in the order posted.
    void post(std::function<void()> work);

    /// The director's step: due timers, then what was posted before it.
    void update(float dt);

private:
    struct Timer {
        const void* owner;
        std::string key;
        Countdown countdown;
        Step step;
        const bool* gate;
        bool cancelled = false;
    };

    void runTimers(float dt);
    void runPosted();

    std::vector<std::unique_ptr<Timer>> timers_;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace engine
