/*
 * Pure arithmetic that turns the tower's power, morale and open floors into rates, limits and head
 * counts; nothing is kept between calls.
 */
#include "battle/BattleRules.h"

#include <algorithm>

#include "app/Limits.h"
#include "engine/base/Saturate.h"

namespace quorvane::battleRules {

using namespace engine;

std::int64_t powerPerSecond(std::int64_t power, int morale) {
    return saturatingMultiply(power, morale) / 100;
}

std::int64_t damagePerTick(std::int64_t power, int morale) {
    // Whole division drops the odd points: morale 95 counts as 9 tens, so power 1000 deals about
    // 900 a tick while it earns 950.
    const int tens = morale / 10;
    return saturate(static_cast<float>(tens) / 10 * static_cast<float>(power));
}

std::int64_t incomePerTick(std::int64_t power, int morale) {
    // A tenth of a second, counted in tenths.
    return powerPerSecond(power, morale);
}

float footerSpawnPeriod(std::int64_t power, int openFloors) {
    constexpr float kShortest = 0.08f;
    return std::max(kShortest,
                    static_cast<float>(power) / -2000 + 1 + static_cast<float>(kFloorCount - openFloors) * 0.02f);
}

int floorBirths(int bases) {
    constexpr int kBasesPerBirth = 10;
    // Rounds up: 10 bases give one birth, 11 give two, and none give none.
    return (bases + kBasesPerBirth - 1) / kBasesPerBirth;
}

int soldierLimit(int openFloors) {
    return 400 + 20 * openFloors;
}

int soldiersAtStart(std::int64_t power) {
    return static_cast<int>(std::clamp<std::int64_t>(power / 50, 0, 200));
}

std::int64_t crewShown(std::int64_t power) {
    return power / 30;
}

}  // namespace quorvane::battleRules
