#pragma once

#include <cstdint>
#include <ctime>

/// The wall clock. The game asks here and nowhere else, so that a host can replace it. Any thread.
namespace engine::wallclock {

/// Whole seconds since the epoch.
std::int64_t now();
std::tm localTime(std::int64_t seconds);
inline std::tm localNow() {
    return localTime(now());
}

/// Leaves the system's clock for one that starts at `seconds` and moves only with `advance`.
void useVirtual(std::int64_t seconds);
/// Moves the clock, virtual or not, forwards or back.
void advance(double seconds);

}  // namespace engine::wallclock
