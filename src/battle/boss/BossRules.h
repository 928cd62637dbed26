#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "app/Limits.h"

/// The numbers of a boss level, and which boss it brings. Levels count from 1.
namespace quorvane::bossRules {

using LevelTable = std::array<std::int64_t, kBossTypeCount>;

/// In shown units, by level - 1. Levels beyond the tenth grow from the tenth entry.
extern const LevelTable MaxHpByLevel, myKillReward, myRecoverHPTime;

/// In tenths.
std::int64_t maxHp(int level);
/// In whole G.
std::int64_t killReward(int level);
/// Shown hit points per step.
std::int64_t regeneration(int level);
/// In tenths. The test against the maximum is made in shown units, so the result may pass it by a fraction.
std::int64_t regenerated(std::int64_t hp, std::int64_t maxHp, std::int64_t amount);

/// Shown hit points that the altar's summon takes at an upgrade level of 0 to 3.
std::int64_t cannonDamage(int summonLevel);
/// In tenths, like the boss's maximum.
std::int64_t crystalDamage(std::int64_t maxHp);
std::int64_t casinoDamage(std::int64_t maxHp);

/// In tenths: a hundred seconds of income at the morale's tens.
std::int64_t shareReward(std::int64_t power, int morale);

/// The type that the story gives a level; nothing once it is left to chance.
std::optional<int> storyType(int level);
/// The dark lords stay away until the true ending has been seen.
int drawnType(int draw, bool trueEndingSeen);

float fireballSeconds(int floor, int openFloors);

}  // namespace quorvane::bossRules
