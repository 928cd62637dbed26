/*
 * Works out a boss level's hit points, reward, healing and damage, and picks the boss type, by
 * plain arithmetic on fixed tables. Figures by level go through levelValue, which reads a table up
 * to the tenth level and compounds a growth factor beyond it. Scaled amounts are computed in
 * float, so they are exact only to about seven digits.
 */
#include "battle/boss/BossRules.h"

#include <algorithm>

#include "battle/boss/BossTypes.h"
#include "engine/base/Saturate.h"

namespace quorvane::bossRules {

using namespace engine;

// clang-format off
const LevelTable MaxHpByLevel = {
    3, 10'560, 86'880, 1'290'600, 14'810'000, 115'100'000, 1'180'000'000, 4'500'000'000, 18'900'000'000,
    228'000'000'000, 1'750'000'000'000, 1'009'000'000'000, 1'350'000'000'000, 2'670'000'000'000, 66'666'666'666'666};

const LevelTable myKillReward = {
    100, 1'260, 12'060, 141'060, 2'047'000, 24'408'000, 150'552'053, 1'504'786'000, 27'764'500'000, 311'075'250'000,
    9'773'110'752'500, 13'893'110'752'500, 10'973'110'752'500, 8'223'110'752'500, 77'777'777'777'777};

const LevelTable myRecoverHPTime = {
    0, 25, 100, 1'000, 7'500, 40'000, 200'000, 750'000, 5'000'000, 75'000'000, 90'000'000, 30'000'000'000,
    375'000'000, 1'000'000, 66'666'666'666};
// clang-format on

namespace {

constexpr int kLastStoryLevel = 10;
constexpr std::array<std::int64_t, kMaxSummonLevel + 1> kCannonDamage = {50, 5'000, 500'000, 50'000'000};

std::int64_t scaled(std::int64_t value, float factor) {
    return saturate(static_cast<float>(value) * factor);
}

std::int64_t levelValue(const LevelTable& table, int level, int multiplier, float growth) {
    // Level 12 starts from the tenth entry and grows twice: for hit points 228'000'000'000 * 10 *
    // 1.05 * 1.05, about 2.51 trillion tenths. Levels below 1 read the first entry.
    std::int64_t value = table[std::clamp(level, 1, kLastStoryLevel) - 1] * multiplier;
    for (int step = kLastStoryLevel; step < level && value < INT64_MAX; ++step) value = scaled(value, growth);
    return value;
}

}  // namespace

std::int64_t maxHp(int level) {
    return levelValue(MaxHpByLevel, level, kTenths, 1.05f);
}

std::int64_t killReward(int level) {
    return levelValue(myKillReward, level, 1, 1.2f);
}

std::int64_t regeneration(int level) {
    return levelValue(myRecoverHPTime, level, 1, 1.2f);
}

std::int64_t regenerated(std::int64_t hp, std::int64_t maxHp, std::int64_t amount) {
    // With a maximum of 1'000 tenths and 955 left, healing 6 gives 101 > 100 and so the full
    // 1'000; healing 5 gives only 100, and the result is 955 + 50 = 1'005.
    if (saturatingAdd(hp / kTenths, amount) > maxHp / kTenths) return maxHp;
    return saturatingAdd(hp, saturatingMultiply(amount, kTenths));
}

std::int64_t cannonDamage(int summonLevel) {
    return kCannonDamage[std::clamp(summonLevel, 0, kMaxSummonLevel)];
}

std::int64_t crystalDamage(std::int64_t maxHp) {
    return scaled(maxHp, 0.5f);
}

std::int64_t casinoDamage(std::int64_t maxHp) {
    return scaled(maxHp, 0.3f);
}

std::int64_t shareReward(std::int64_t power, int morale) {
    constexpr float kSecondsOfIncome = 100;
    // Whole tens only: morale 57 counts as 5, and 0 to 9 pays nothing.
    const int tens = morale / 10;
    return saturate(static_cast<float>(power) * static_cast<float>(tens) * kSecondsOfIncome);
}

std::optional<int> storyType(int level) {
    if (level <= kLastStoryLevel) return std::max(level, 1);
    if (level == kLastStoryLevel + 1) return 1;
    return std::nullopt;
}

int drawnType(int draw, bool trueEndingSeen) {
    if (trueEndingSeen) return draw % kBossTypeCount + 1;
    // Draws 0 to 13 give types 1 to 14, leaving out 15; type 10 then turns into 1, which so comes
    // up twice in fourteen.
    const int type = draw % (kLastDarkLordType - 1) + 1;
    return type == kDarkLordType ? 1 : type;
}

float fireballSeconds(int floor, int openFloors) {
    constexpr int kSecondsPerFloor = 3, kToTopFloor = 2;
    // Floor 3 of 5 gives (5 - 3) * 3 + 2 = 8 seconds; the top floor gives 2.
    return static_cast<float>(std::max(openFloors - floor, 0) * kSecondsPerFloor + kToTopFloor);
}

}  // namespace quorvane::bossRules
