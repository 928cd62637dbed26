#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/Limits.h"

namespace quorvane {

/// The crystals of each login-bonus day.
inline constexpr std::array<int, kDailyRewardDays> DAILYREWARD = {1, 1, 1, 1, 3, 1, 1, 1, 1, 5};
/// The crystals that each achievement pays.
inline constexpr std::array<int, kAchievementCount> ACH_REWARD = {2, 5, 10, 2, 5, 10, 2, 5, 10, 10, 10, 100};

/// In Japanese, Traditional Chinese, Simplified Chinese and English.
extern const std::array<std::string_view, kAchievementCount> ACH_NAME, ACH_NAMEzh, ACH_NAMEsh, ACH_NAMEen;
/// By boss type - 1: in Japanese, Traditional Chinese, Simplified Chinese and English.
extern const std::array<std::string_view, kBossTypeCount> myBossNameStr, myBossNameStrzh, myBossNameStrsh,
    myBossNameStren;

/// Spare sound names. Those that the game plays are in SoundNames.h.
extern const std::array<std::string_view, 4> SOUND_BGM;
extern const std::array<std::string_view, 15> SOUND_SFX;

/// In the current language; `type` is 1 to 15.
std::string bossName(int type);
/// In the current language; `id` is 0 to 11.
std::string achievementName(int id);
/// What stands for the last achievement's name until it is near, since the name would give the story away.
std::string hiddenAchievementName();

}  // namespace quorvane
