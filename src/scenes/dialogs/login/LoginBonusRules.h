#pragma once

#include <array>
#include <cstdint>

#include "app/Limits.h"

/// The login bonus's cycle of ten days.
namespace quorvane::loginBonus {

/// The stored values of a slot. Any other counts as locked.
inline constexpr int kLocked = 0, kClaimable = 1, kClaimed = 2;

using Slots = std::array<int, kDailyRewardDays>;

/// A calendar day as `std::tm` counts it: years since 1900, and the day of that year from 0.
struct Day {
    int year;
    int dayOfYear;
};

constexpr bool isLocked(int slot) {
    return slot != kClaimable && slot != kClaimed;
}

/// Negative when `to` is the earlier one.
std::int64_t daysBetween(Day from, Day to);

/// The slots on a new day, `days` after the last: the next one unlocked, or a fresh cycle when a day was missed or
/// all ten are claimed.
Slots advance(Slots slots, std::int64_t days);

}  // namespace quorvane::loginBonus
