#pragma once

#include <cstdint>

/// The tower's steady work: what a tick deals and pays, and how fast soldiers come. Amounts are in tenths.
namespace quorvane::battleRules {

/// Damage and income both come in ticks of this many seconds.
inline constexpr float kTickSeconds = 0.1f;

/// In shown units: the power as morale scales it.
std::int64_t powerPerSecond(std::int64_t power, int morale);
/// Morale counts in whole tens here.
std::int64_t damagePerTick(std::int64_t power, int morale);
std::int64_t incomePerTick(std::int64_t power, int morale);

/// Seconds between two soldiers born at the footer.
float footerSpawnPeriod(std::int64_t power, int openFloors);
/// Soldiers born on the floors each second, for the bases shown on all of them.
int floorBirths(int bases);
/// How many soldiers may be on the field.
int soldierLimit(int openFloors);
/// How many are already marching when a saved game is taken up.
int soldiersAtStart(std::int64_t power);
/// How many of the crew are to be seen, if there were no limit.
std::int64_t crewShown(std::int64_t power);

}  // namespace quorvane::battleRules
