#include "scenes/dialogs/login/LoginBonusRules.h"

#include <algorithm>

namespace quorvane::loginBonus {

namespace {

/// Days since the calendar began. Wide enough for whatever a damaged save holds.
std::int64_t ordinal(Day day) {
    const std::int64_t pastYears = std::int64_t{day.year} + 1899;
    return pastYears * 365 + pastYears / 4 - pastYears / 100 + pastYears / 400 + day.dayOfYear;
}

}  // namespace

std::int64_t daysBetween(Day from, Day to) {
    return ordinal(to) - ordinal(from);
}

Slots advance(Slots slots, std::int64_t days) {
    if (days > 1 || std::ranges::count(slots, kClaimed) == kDailyRewardDays) slots.fill(kLocked);
    if (const auto next = std::ranges::find_if(slots, isLocked); next != slots.end()) *next = kClaimable;
    return slots;
}

}  // namespace quorvane::loginBonus
