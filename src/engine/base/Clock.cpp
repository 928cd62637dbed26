/*
 * Tells the time as a base, either the system's clock or a fixed virtual start, plus the seconds
 * that `advance` has added up since the last `useVirtual`.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <cmath>

namespace engine::wallclock {
namespace {

std::atomic<bool> isVirtual;
std::atomic<std::int64_t> virtualStart;
std::atomic<double> advanced;

}  // namespace

std::int64_t now() {
    constexpr double roundingSlack = 1e-4;  // sixty sixtieths make a second
    const std::int64_t base = isVirtual ? virtualStart.load() : std::time(nullptr);
    // The floor matters for a clock moved back: -0.5 becomes -1, where a bare cast would give 0.
    return base + static_cast<std::int64_t>(std::floor(advanced + roundingSlack));
}

std::tm localTime(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm fields{};
    if (!localtime_r(&time, &fields)) return {};
    return fields;
}

void useVirtual(std::int64_t seconds) {
    virtualStart = seconds;
    advanced = 0;
    isVirtual = true;
}

void advance(double seconds) {
    advanced += seconds;
}

}  // namespace engine::wallclock
