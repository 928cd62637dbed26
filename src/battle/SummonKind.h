#pragma once

/// Which spirit answers a summon. Kinds 1 to 4 are the altar's own, and equal its cannon type.
namespace quorvane::summon {

inline constexpr int kCannonTypeCount = 4;
/// Won in the casino.
inline constexpr int kCasino = 5;
inline constexpr int kCrystal = 6;

/// As stored; a damaged value counts as the first.
int cannonType();
/// The casino summons that wait to be used.
int casinoSummons();
/// Of the summon that is under way, or would be next.
int currentKind();

}  // namespace quorvane::summon
