/*
 * Runs keyed timers and posted work, both out of `update`. Cancelling only marks a timer; the
 * sweep at the end of `runTimers` removes it, so a step may schedule and cancel while the list is
 * being walked. The mutex guards the posted work alone, so the timers belong to the main thread.
 */
#include "engine/base/Scheduler.h"

#include <utility>

namespace engine {

Scheduler& Scheduler::getInstance() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::schedule(const void* owner, std::string key, float interval, Step step, const bool* gate) {
    unschedule(owner, key);
    timers_.push_back(
        std::make_unique<Timer>(Timer{owner, std::move(key), Countdown(interval), std::move(step), gate}));
}

void Scheduler::scheduleOnce(const void* owner, std::string key, float delay, std::function<void()> step,
                             const bool* gate) {
    auto once = [this, owner, key, step = std::move(step)](float) {
        // Cancelled before the step runs, so that a step which schedules the same key again keeps
        // its new timer.
        unschedule(owner, key);
        step();
    };
    schedule(owner, std::move(key), delay, std::move(once), gate);
}

void Scheduler::unschedule(const void* owner, std::string_view key) {
    for (const auto& timer : timers_)
        if (timer->owner == owner && timer->key == key) timer->cancelled = true;
}

void Scheduler::unscheduleAll(const void* owner) {
    for (const auto& timer : timers_)
        if (timer->owner == owner) timer->cancelled = true;
}

void Scheduler::post(std::function<void()> work) {
    const std::scoped_lock lock(postMutex_);
    posted_.push_back(std::move(work));
}

void Scheduler::update(float dt) {
    runTimers(dt);
    runPosted();
}

void Scheduler::runTimers(float dt) {
    // By index, since a step may add timers; those start with the next frame.
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        // This reference outlives any growth of the list during the step, because the list holds
        // pointers.
        Timer& timer = *timers_[i];
        // Checked at each timer's turn, so one that an earlier step cancelled in this very pass
        // does not fire.
        if (timer.cancelled || (timer.gate && !*timer.gate)) continue;
        if (const float passed = timer.countdown.advance(dt); passed >= 0) timer.step(passed);
    }
    // Destroyed after the list is whole again: a step may hold the last handle to a node that has timers of its own.
    std::vector<std::unique_ptr<Timer>> cancelled;
    for (auto& timer : timers_)
        if (timer->cancelled) cancelled.push_back(std::move(timer));
    if (!cancelled.empty()) std::erase(timers_, nullptr);
}

void Scheduler::runPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(postMutex_);
        // Swapped out so that the work runs without the lock and may post more, which then waits
        // for the next `update`.
        due.swap(posted_);
    }
    for (const auto& work : due) work();
}

}  // namespace engine
