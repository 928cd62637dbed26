/*
 * Gives loading, play and rewards one shared spelling for each stored value. Single values have
 * constants, and values that exist per floor, category, boss level or slot have functions that
 * build the key from the numbers. A constant's name and its string need not agree, as with
 * `kCoins`, so a constant can be renamed freely. Changing a string makes the entry in an existing
 * save read as absent, and the loader then falls back to its default.
 */
#pragma once

#include <string>
#include <string_view>

/// Every key that goes through `DataManager`. Saved games depend on their spelling.
namespace quorvane::keys {

// Economy and progress.
inline constexpr std::string_view kCoins = "DATA_SAVE_SCORE";
// Grows by the same amount as the balance in `addCoin`. Both are in tenths of a G, so a figure in
// whole G is multiplied by `kTenths` before it is added.
inline constexpr std::string_view kTotalCoins = "DATA_SAVE_TOTAL_SCORE";
// Read as text into 64 bits, like both coin figures. A negative or unreadable amount loads as 0
// and logs a warning.
inline constexpr std::string_view kBattlePower = "DATA_SAVE_USER_BATTLE_POWER";
// During a crystal summon the disk still holds the balance from before the price. The loader takes
// off what is on its way and stops at 0, so 20 stored with 5 on the way loads as 15.
inline constexpr std::string_view kCrystals = "KEY_STONE";
inline constexpr std::string_view kMorale = "MY_MORALE_SPEED";
// Backs up the boss level, and the reverse. A damaged floor count becomes the boss level capped at
// `kFloorCount`, a damaged boss level becomes the floor count, and both become 1 when neither is
// usable.
inline constexpr std::string_view kEnabledFloors = "DATA_SAVE_USER_ENABLED_LATER";
inline constexpr std::string_view kBossLevel = "DATA_SAVE_USER_AddBossLv";
inline constexpr std::string_view kCannonType = "DATA_SAVE_USER_CANNON_TYPE";
inline constexpr std::string_view kDefenseLevel = "DEFENSE_LEVEL";
inline constexpr std::string_view kSpecialUnits = "TOTAL_CAN_USE_UNIT";
inline constexpr std::string_view kSpecialUnitTimer = "IAP_COURT_TIME";
inline constexpr std::string_view kBossRecovery = "MY_BOSS_HP_RECOVER_TIME";
// A float that may load below 0. Only the top is limited, to the full length of the cooldown.
inline constexpr std::string_view kCasinoCooldown = "CASINO_SHOW_COURT";
inline constexpr std::string_view kCasinoSummons = "CASINO_SPECIAL_SUMMON_COURT";
// Loading takes the larger of this and the status in memory: a stored 12 leaves a running 14
// alone.
inline constexpr std::string_view kTutorialStatus = "DATA_SAVE_TUTORIAL_STATUS";
inline constexpr std::string_view kTrueEnding = "KEY_TRUE_ENDING";
/// From the kill that earns an ending until the ending comes up.
inline constexpr std::string_view kEndingOwed = "KEY_ENDING_OWED";
// Written by `addCoin` the first time the balance goes above a million G. Exactly a million does
// not count yet.
inline constexpr std::string_view kCoinMillionShown = "COIN_MILLION_SHOWN";
inline constexpr std::string_view kCoinBillionShown = "COIN_BILLION_SHOWN";
inline constexpr std::string_view kCoinRezirodiShown = "COIN_REZIRODI_SHOWN";
// Category 0 is the summon, which has its own highest level. From 1 to `kFloorCount` the category
// is the floor, and a level of 0 there means nobody is hired.
std::string jobLevel(int category);
// A floor with this flag set is damaged and left out of `fightingFloors`, whatever its job level.
std::string categoryDisabled(int category);
// A negative cost loads as 1.
std::string repairCost(int floor);
// Floors count from 1, but items count from 0.
std::string itemUnlocked(int floor, int item);
std::string bossHp(int level);
std::string bossType(int level);
std::string bossCreated(int level);

// Time away.
inline constexpr std::string_view kLeftAt = "LOCAL_TIME_BY_PHONE";
inline constexpr std::string_view kCatchUpDone = "MY_SAVED_TIME_GAME_FLAG";
std::string defenseAttackTime(int slot);
std::string bossAttackTime(int floor);

// Records and achievements.
inline constexpr std::string_view kBattleRecords = "KEY_BATTLE_REC";
inline constexpr std::string_view kAchievements = "KEY_ACH_MANAGER";
inline constexpr std::string_view kAchievementRewards = "KEY_ACH_MANAGER_REWARD";
inline constexpr std::string_view kAchievementBadges = "KEY_ACH_MANAGER_NEW";
inline constexpr std::string_view kCasualties = "TOTAL_CASUALTIES_IN_THIS_BATTLE";
inline constexpr std::string_view kSummons = "TOTAL_CANNON_ATTACK_IN_THIS_BATTLE";
inline constexpr std::string_view kSummonCoins = "TOTAL_CANNON_ATTACK_ADD_COIN";
inline constexpr std::string_view kFireballsThrown = "TOTAL_BOSS_ATTACK_COURT";
inline constexpr std::string_view kFireballsLockedOn = "TOTAL_KILL_ENEMY_COURT";
inline constexpr std::string_view kFireballsShotDown = "CLICK_ENEMY_TOUCH_TIME_COURT";
inline constexpr std::string_view kFireballsDefended = "TOTAL_AUTO_DEFEMSE_MISSILES_COURT";

// The counters as they stood at the last kill.
inline constexpr std::string_view kOldBattleFinishTime = "OLD_BATTLE_FINISH_TIME";
inline constexpr std::string_view kOldCasualties = "OLD_TOTAL_CASUALTIES_IN_THIS_BATTLE";
inline constexpr std::string_view kOldSummons = "OLD_TOTAL_CANNON_ATTACK_IN_THIS_BATTLE";
inline constexpr std::string_view kOldUsedCoins = "OLD_TOTAL_USED_COIN";

// Start-up.
inline constexpr std::string_view kFirstStart = "MY_FIRST_START_GAME_FLAG";
// Defaults to the present moment when absent. The loader recognises a first run by the value being
// equal to now, and then stores it together with its text form.
inline constexpr std::string_view kFirstStartTime = "FIRST_START_GAME_TIME";
// The same moment as local text, such as 2024/02/01   09:05.
inline constexpr std::string_view kFirstStartText = "SAVE_START_GAME_TIME";
// Includes the current launch: the loader adds 1 and writes the sum back, so the first run stores
// 1.
inline constexpr std::string_view kLaunchCount = "KEY_START_COUNT";
inline constexpr std::string_view kLanguage = "KEY_LANGUAGE";
inline constexpr std::string_view kLanguageChosen = "Language_Set";
inline constexpr std::string_view kOpeningPlayed = "OPENING_PLAYED";

// Login bonus, sharing and the review.
inline constexpr std::string_view kDailyDate = "KEY_SAVE_DATE";
// One number per day, separated by commas. Days that the list lacks load as 0.
inline constexpr std::string_view kDailyRewards = "KEY_DAILY_REWARDS";
/// From a new day until the player has closed its dialog.
inline constexpr std::string_view kDailyDialogDue = "KEY_DAILY_DIALOG_DUE";
inline constexpr std::string_view kShareTime = "KEY_SHARE_TIME";
inline constexpr std::string_view kScreenshotCooldown = "SCREEN_CAPTURE_COURT";
inline constexpr std::string_view kRateItFinished = "RATE_IT_FINISH";

// Advertising.
inline constexpr std::string_view kVideoReward = "CLICKREWARD";
/// What a watched video has earned and the player has not yet been paid: whole G, and crystals.
inline constexpr std::string_view kVideoCoinsOwed = "KEY_VIDEO_COINS_OWED";
// Either `kCrystalsPerVideo` or 0. `settle` clears any other figure without paying.
inline constexpr std::string_view kVideoCrystalsOwed = "KEY_VIDEO_CRYSTALS_OWED";
inline constexpr std::string_view kLastClickTime = "KEY_LAST_CLICK_TIME";
inline constexpr std::string_view kLastMovieTime = "KEY_LAST_MOVIE_TIME";
inline constexpr std::string_view kHouseAdClicked = "KEY_FWKADS_CLICK";
inline constexpr std::string_view kLaunchTime = "LAUNCH_TIME";
inline constexpr std::string_view kInterstitialCount = "INTERSTITIAL_COUNT";
inline constexpr std::string_view kCrossPromotionLaunches = "KEY_ADS_CROSSPROMOTION_LC";

// The cloud transfer.
inline constexpr std::string_view kLastCloudSaveTime = "KEY_LAST_CLOUD_SAVE_TIME";
inline constexpr std::string_view kCloudCode = "KEY_CLOUD_CODE";

// Stored in the clear.
inline constexpr std::string_view kPromotionCount = "KEY_SOCIAL_MEDIA_PROMOTION_SHOW_COUNT";
inline constexpr std::string_view kPromotionTime = "KEY_SOCIAL_MEDIA_PROMOTION_TIME";
inline constexpr std::string_view kDeviceId = "device_id";
inline constexpr std::string_view kUserConsent = "KEY_USER_CONSENT";

// The idle tap economy.
inline constexpr std::string_view kRezirodiScore = "REZIRODI_KEY_SCORE";
inline constexpr std::string_view kRezirodiMaxScore = "REZIRODI_KEY_MAX_SCORE";
inline constexpr std::string_view kRezirodiTapCount = "REZIRODI_KEY_TAP_COUNT";
inline constexpr std::string_view kRezirodiTapScore = "REZIRODI_KEY_TAP_SCORE";
inline constexpr std::string_view kRezirodiLocalTime = "REZIRODI_KEY_LOCAL_TIME";
inline constexpr std::string_view kRezirodiFeverTime = "REZIRODI_KEY_FEVER_TIME";
inline constexpr std::string_view kRezirodiTotalTime = "REZIRODI_KEY_TOTAL_TIME";
std::string rezirodiTapUpgrade(int upgrade);
std::string rezirodiItemLevel(int item);
std::string rezirodiItemUpgrade(int item, int upgrade);

}  // namespace quorvane::keys
