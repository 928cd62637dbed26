/*
 * Turns times and boss numbers into the record's texts, and steps round the boss types.
 */
#include "scenes/dialogs/record/RecordRules.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/Limits.h"

namespace quorvane::recordRules {

std::string playTime(std::int64_t seconds) {
    // Negative spans become 0; 3725 seconds read 01:02:05.
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string date(const std::tm& time) {
    // tm_year counts from 1900 and tm_mon from 0.
    return fmt::format("{}/{:02}/{:02}", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday);
}

std::string timeOfDay(const std::tm& time) {
    return fmt::format("{:02}:{:02}", time.tm_hour, time.tm_min);
}

std::string bossNumber(int type) {
    return fmt::format("#{:03}", type);
}

int neighbourBoss(int type, bool next) {
    // Types run from 1 to kBossTypeCount, and either end leads to the other.
    if (next) return type >= kBossTypeCount ? 1 : type + 1;
    return type <= 1 ? kBossTypeCount : type - 1;
}

}  // namespace quorvane::recordRules
