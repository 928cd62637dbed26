#include "scenes/main/CatchUpRules.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "app/Limits.h"
#include "engine/base/Saturate.h"

namespace quorvane::catchup {

using namespace engine;

namespace {

// Seconds in which morale drops by a point, above and below its starting value.
constexpr int kFastDecay = 180, kSlowDecay = 360;
constexpr int kSlowDecaySeconds = (kStartingMorale - kMinMorale) * kSlowDecay;

constexpr int kHealingPeriod = 5;
constexpr int kHealingDivisor = 30;

/// How far a set of positive numbers can be shifted together with each still rounding to a float as it did:
/// by multiples of twice the coarsest float step among them, and with none passing a power of two.
class RoundingRoom {
public:
    void include(std::int64_t value) {
        const auto floor = static_cast<std::int64_t>(std::bit_floor(static_cast<std::uint64_t>(value)));
        below_ = std::min(below_, value - floor - 1);
        above_ = std::min(above_, floor - (value - floor) - 2);
        grid_ = std::max(grid_, floor >> (std::numeric_limits<float>::digits - 2));
    }

    /// How many times `shift` fits.
    std::int64_t repeats(std::int64_t shift) const {
        if (shift == 0) return INT64_MAX;
        if (below_ < 0 || above_ < 0 || shift % grid_ != 0) return 0;
        return shift > 0 ? above_ / shift : below_ / -shift;
    }

private:
    std::int64_t below_ = INT64_MAX, above_ = INT64_MAX, grid_ = 1;
};

}  // namespace

SpecialUnits refillSpecialUnits(SpecialUnits before, std::int64_t away) {
    if (away <= before.timer) return {before.count, static_cast<int>(before.timer - away)};
    const std::int64_t overdue = saturatingSubtract(away, before.timer);
    const std::int64_t count = before.count + overdue / kSpecialUnitSeconds + 1;
    return {static_cast<int>(std::min<std::int64_t>(count, kMaxSpecialUnits)),
            static_cast<int>(kSpecialUnitSeconds - overdue % kSpecialUnitSeconds)};
}

float moraleAt(int morale, std::int64_t second) {
    const std::int64_t fastSeconds = std::max(morale - kStartingMorale, 0) * kFastDecay;
    if (second <= fastSeconds) return static_cast<float>(morale) - static_cast<float>(second) / kFastDecay;
    const float slowFrom = static_cast<float>(std::min(morale, kStartingMorale));
    return std::max(slowFrom - static_cast<float>(second - fastSeconds) / kSlowDecay, float{kMinMorale});
}

std::int64_t moraleWindow(int morale) {
    if (morale > kStartingMorale) return (morale - kStartingMorale) * kFastDecay + kSlowDecaySeconds;
    return (morale - kMinMorale) * kSlowDecay;
}

int moraleAfter(int morale, std::int64_t away) {
    return std::max(saturate<int>(moraleAt(morale, away)), kMinMorale);
}

Outcome fight(const Battle& battle, std::int64_t away) {
    const auto power = static_cast<float>(battle.power);
    const std::int64_t healing = battle.bossRecovery / kHealingDivisor;
    std::int64_t coins = 0, hp = battle.bossHp;

    const std::int64_t paidSeconds = std::min(away, moraleWindow(battle.morale));
    for (std::int64_t second = 0; second < paidSeconds; ++second) {
        const float morale = moraleAt(battle.morale, second);
        coins = saturatingAdd(coins, saturate(morale / 100 * power / 5));
        if (hp > 0) hp = saturate(static_cast<float>(hp) + morale / -100 * power / 10);
        if (hp > 0 && second % kHealingPeriod == 0) hp = saturatingAdd(hp, healing);
    }

    // Once morale is spent the troops fight on unpaid, for the rest of the time only.
    hp = wearDown(hp, battle.power, healing, away - paidSeconds);
    return {coins, std::min(hp, battle.bossMaxHp)};
}

std::int64_t wearDown(std::int64_t hp, std::int64_t power, std::int64_t healing, std::int64_t seconds) {
    // Ties round to even, so it can take two healing periods for the roundings to repeat.
    constexpr std::int64_t kRound = 2 * kHealingPeriod;
    const float change = static_cast<float>(saturatingMultiply(power, kMinMorale)) / -100 / 10;

    while (seconds > 0 && hp >= 1) {
        const std::int64_t before = hp;
        RoundingRoom room;
        for (std::int64_t second = 0; second < std::min(seconds, kRound); ++second) {
            const std::int64_t struck = saturate(static_cast<float>(hp) + change);
            room.include(hp);
            room.include(std::max<std::int64_t>(struck, 1));
            hp = second % kHealingPeriod == 0 ? saturatingAdd(struck, healing) : struck;
            if (hp < 1) return 0;
        }
        seconds = std::max<std::int64_t>(seconds - kRound, 0);

        // Rounds that would round exactly as this one did need not be played.
        room.include(hp);
        const std::int64_t skipped = std::min(room.repeats(hp - before), seconds / kRound);
        hp += skipped * (hp - before);
        seconds -= skipped * kRound;
    }
    return std::max<std::int64_t>(hp, 0);
}

}  // namespace quorvane::catchup
