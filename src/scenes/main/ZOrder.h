#pragma once

/// What lies over what among the main scene's children. Equal numbers draw in the order they were added.
namespace quorvane::mainZ {

inline constexpr int kField = 0, kCasino = 0;

inline constexpr int kHeader = 1, kHpFrame = 1;
inline constexpr int kHeaderGlow = 2, kUnderPowered = 2;
inline constexpr int kHeaderNumbers = 3;
inline constexpr int kMorale = 6;

inline constexpr int kSummon = 10;
inline constexpr int kVideoButton = 11;
inline constexpr int kCrystalSummon = 100;

inline constexpr int kButtons = 500, kShareBadge = 501;
inline constexpr int kSpecialUnitCounter = 503;
/// Under the shop, whose backdrop must dim it.
inline constexpr int kRanking = 509;
inline constexpr int kShop = 510, kFloatingNumbers = 510;
inline constexpr int kReview = 511, kVideoOffer = 511, kHouseAdIcon = 511;
inline constexpr int kCrystalDialog = 512;

/// The tutorial and its finger, the record, the casino's popups and the special unit's cut-in.
inline constexpr int kDialogs = 1000;
inline constexpr int kLoginBonus = 1010;
inline constexpr int kLoadingScreen = 1050;
inline constexpr int kHouseAd = 1300;
inline constexpr int kFlash = 1500, kMessageBox = 1500;
inline constexpr int kVideoReward = 10000;

}  // namespace quorvane::mainZ
