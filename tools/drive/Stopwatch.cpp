/*
 * Measures laps in milliseconds by the thread's processor time and by a monotonic clock.
 */
#include "drive/Stopwatch.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace quorvane::drive {
namespace {

double milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

}  // namespace

Stopwatch::Times Stopwatch::now() {
    return {milliseconds(CLOCK_THREAD_CPUTIME_ID), milliseconds(CLOCK_MONOTONIC)};
}

void Stopwatch::stop() {
    const Times time = now();
    // Each clock keeps its own maximum, so the two may come from different laps: 3 and 20 ms, then
    // 5 and 10 ms, leave 5 and 20.
    worst_ = {std::max(worst_.cpuMs, time.cpuMs - started_.cpuMs),
              std::max(worst_.wallMs, time.wallMs - started_.wallMs)};
}

Stopwatch::Times Stopwatch::takeWorst() {
    // Starts the next period from zero.
    return std::exchange(worst_, {});
}

}  // namespace quorvane::drive
