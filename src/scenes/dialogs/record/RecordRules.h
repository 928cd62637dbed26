#pragma once

#include <cstdint>
#include <ctime>
#include <string>

/// The sums and texts of the battle record.
namespace quorvane::recordRules {

/// As 01:02:03; the hours take as many digits as they need. A clock set back before the first start reads as none.
std::string playTime(std::int64_t seconds);
/// As 2024/03/07.
std::string date(const std::tm& time);
/// As 09:05.
std::string timeOfDay(const std::tm& time);
/// As #007.
std::string bossNumber(int type);
/// The boss type after or before `type`, round and round.
int neighbourBoss(int type, bool next);

}  // namespace quorvane::recordRules
