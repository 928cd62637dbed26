#pragma once

/// The sizes and bounds that the whole game agrees on.
namespace quorvane {

/// Nine floors and the roof.
inline constexpr int kFloorCount = 10;
/// The footer, 0, and the floors.
inline constexpr int kCategoryCount = kFloorCount + 1;
inline constexpr int kItemsPerFloor = 3;
inline constexpr int kBossTypeCount = 15;
inline constexpr int kAchievementCount = 12;
inline constexpr int kDailyRewardDays = 10;

/// Coins and hit points are counted in tenths of what is shown.
inline constexpr int kTenths = 10;

inline constexpr int kMaxSummonLevel = 3;
/// What the crystal dialog's dragon costs.
inline constexpr int kCrystalSummonPrice = 30;
inline constexpr int kMaxDefenseLevel = 10;
inline constexpr int kMinMorale = 50, kStartingMorale = 100, kMaxMorale = 150;
inline constexpr int kMaxSpecialUnits = 20;
inline constexpr int kSpecialUnitSeconds = 3600;
/// The waits after a bet in the casino and after a paid screenshot.
inline constexpr int kCasinoCooldownSeconds = 5400;
inline constexpr int kShareBonusSeconds = 3600;

/// Tutorial statuses from this one up mean that it is over.
inline constexpr int kTutorialFinished = 25;
inline constexpr int kLastTutorialStatus = 28;

}  // namespace quorvane
