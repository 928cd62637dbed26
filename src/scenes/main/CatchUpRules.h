#pragma once

#include <cstdint>

/// What happens while the game is away. Coins and hit points are in tenths, times in seconds.
namespace quorvane::catchup {

struct SpecialUnits {
    int count = 0;
    /// Until the next one.
    int timer = 0;

    bool operator==(const SpecialUnits&) const = default;
};

/// The battle as it was left.
struct Battle {
    std::int64_t power = 0;
    int morale = 0;
    std::int64_t bossHp = 0;
    std::int64_t bossMaxHp = 0;
    /// What the boss last regenerated at once. Unwatched, it gets a thirtieth of that.
    std::int64_t bossRecovery = 0;
};

struct Outcome {
    std::int64_t coins = 0;
    std::int64_t bossHp = 0;
};

SpecialUnits refillSpecialUnits(SpecialUnits before, std::int64_t away);

/// The troops' morale `second` seconds after leaving with `morale`: a point per 180 s while above 100, then a point
/// per 360 s, never below 50. Their pay, their blows and the morale they come back with all follow it.
float moraleAt(int morale, std::int64_t second);
/// How long the troops go on earning before their morale is spent.
std::int64_t moraleWindow(int morale);
int moraleAfter(int morale, std::int64_t away);

Outcome fight(const Battle& battle, std::int64_t away);

/// The boss's hit points after `seconds` of unpaid fighting at the lowest morale, with `healing` every fifth second.
/// It takes about as long for a century as for an hour.
std::int64_t wearDown(std::int64_t hp, std::int64_t power, std::int64_t healing, std::int64_t seconds);

/// Whether an attack planned for that second after leaving has happened; 0 plans none.
constexpr bool fellDue(std::int64_t plannedAt, std::int64_t away) {
    return plannedAt >= 1 && plannedAt < away;
}

}  // namespace quorvane::catchup
