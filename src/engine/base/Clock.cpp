#include "engine/base/Clock.h"

#include <atomic>
#include <cmath>

namespace engine::wallclock {
namespace {

std::atomic<bool> isVirtual;
std::atomic<std::int64_t> virtualStart;
std::atomic<double> virtualElapsed;

}  // namespace

std::int64_t now() {
    if (!isVirtual) return std::time(nullptr);
    constexpr double roundingSlack = 1e-4;  // sixty sixtieths make a second
    return virtualStart + static_cast<std::int64_t>(std::floor(virtualElapsed + roundingSlack));
}

std::tm localTime(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm fields{};
    if (!localtime_r(&time, &fields)) return {};
    return fields;
}

void useVirtual(std::int64_t seconds) {
    virtualStart = seconds;
    virtualElapsed = 0;
    isVirtual = true;
}

void advance(double seconds) {
    virtualElapsed += seconds;
}

}  // namespace engine::wallclock
