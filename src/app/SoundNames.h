/*
 * Gives each sound a compile-time constant, so that a mistyped name fails to build instead of
 * failing at run time. Music and effects sit in separate namespaces, which lets both use short
 * names such as `kCasino` and `kCasinoStart` without confusion. The values come in two forms,
 * upper-case identifiers and paths under sounds/, and code that takes them has to cope with both.
 * Numbered sounds are arrays where an index picks one, and single constants elsewhere.
 */
#pragma once

#include <array>
#include <string_view>

// The names in config/config_sound.json.

namespace quorvane::music {

// The views point at string literals, which live as long as the program, so they can be kept or
// passed on without copying.
inline constexpr std::string_view kStage = "SOUND_BGM_START";
inline constexpr std::string_view kStage2 = "SOUND_BGM_START_2";
inline constexpr std::string_view kStageRare = "SOUND_BGM_START_R";
inline constexpr std::string_view kDarkLord = "SOUND_BGM_DARKLORD";
inline constexpr std::string_view kOpening = "SOUND_BGM_OP";
inline constexpr std::string_view kEnding = "SOUND_BGM_ED";
inline constexpr std::string_view kEnding2 = "SOUND_BGM_ED_2";
inline constexpr std::string_view kVictory1 = "SOUND_BGM_VICTORY_1";
inline constexpr std::string_view kVictory2 = "SOUND_BGM_VICTORY_2";
inline constexpr std::string_view kCasino = "SOUND_BGM_CASINO";
// The casino's outcomes are music, so they are found here and not among the casino effects below.
inline constexpr std::string_view kCasinoWin = "SOUND_BGM_CASINO_WIN";
inline constexpr std::string_view kCasinoLose = "SOUND_BGM_CASINO_LOSE";

}  // namespace quorvane::music

namespace quorvane::sfx {

// Buttons and dialogs.
inline constexpr std::string_view kNormalButton = "SOUND_EFF_NORMAL_BTN";
inline constexpr std::string_view kCloseButton = "SOUND_EFF_CLOSE_BTN";
inline constexpr std::string_view kPurchaseButton = "SOUND_EFF_PURCHASE_BTN";
inline constexpr std::string_view kDialogReward = "SOUND_EFF_DIALOG_REWARD";
inline constexpr std::string_view kCrystalTap = "SOUND_EFF_CRYSTAL_TAP";
// A path, unlike `kNormalButton`, which is an identifier; the two are separate sounds to the code
// and cannot be swapped freely.
inline constexpr std::string_view kButton = "sounds/button.mp3";
inline constexpr std::string_view kPurchaseFail = "sounds/SFX/purchase_fail.mp3";

// The battle.
inline constexpr std::string_view kAddBase = "SOUND_EFF_ADD_BASE";
inline constexpr std::string_view kBaseRecoveryA = "SOUND_EFF_BASE_RECOVERY_A";
inline constexpr std::string_view kBaseRecoveryB = "SOUND_EFF_BASE_RECOVERY_B";
inline constexpr std::string_view kMonsterAttackAlert = "SOUND_EFF_MONSTER_ATTACK_ALERT";
inline constexpr std::string_view kMonsterAttackLockOn = "SOUND_EFF_MONSTER_ATTACK_LOCKON";
inline constexpr std::string_view kExplosionSmall = "sounds/SFX/explosion_small.mp3";
inline constexpr std::string_view kExplosionBig = "sounds/SFX/explosion_big.mp3";

// Summons.
inline constexpr std::string_view kSummonChargeTap = "SOUND_EFF_SUMMON_CHARGE_TAP";
inline constexpr std::string_view kSummonChargeComplete = "SOUND_EFF_SUMMON_CHARGE_COMPLETE";
/// By summon kind - 1.
inline constexpr std::array<std::string_view, 5> kSummon = {
    "SOUND_EFF_SUMMON_1", "SOUND_EFF_SUMMON_2", "SOUND_EFF_SUMMON_3", "SOUND_EFF_SUMMON_4", "SOUND_EFF_SUMMON_5"};
// The set differs by number: 1 and 3 have only a loop, 2 and 4 a start as well, and 5 has four
// lettered parts. A name therefore cannot be put together from the number alone.
inline constexpr std::string_view kSummonAttack1Loop = "SOUND_EFF_SUMMON_ATTACK_1_LOOP";
inline constexpr std::string_view kSummonAttack2Start = "SOUND_EFF_SUMMON_ATTACK_2_START";
inline constexpr std::string_view kSummonAttack2Loop = "SOUND_EFF_SUMMON_ATTACK_2_LOOP";
inline constexpr std::string_view kSummonAttack3Loop = "SOUND_EFF_SUMMON_ATTACK_3_LOOP";
inline constexpr std::string_view kSummonAttack4Start = "SOUND_EFF_SUMMON_ATTACK_4_START";
inline constexpr std::string_view kSummonAttack4Loop = "SOUND_EFF_SUMMON_ATTACK_4_LOOP";
inline constexpr std::string_view kSummonAttack5A = "SOUND_EFF_SUMMON_ATTACK_5_A";
inline constexpr std::string_view kSummonAttack5B = "SOUND_EFF_SUMMON_ATTACK_5_B";
inline constexpr std::string_view kSummonAttack5C = "SOUND_EFF_SUMMON_ATTACK_5_C";
inline constexpr std::string_view kSummonAttack5D = "SOUND_EFF_SUMMON_ATTACK_5_D";
// These stand apart from `kSummon`, which ends at index 4, so a kind of 6 must not be looked up
// there.
inline constexpr std::string_view kSum6Start = "SOUND_EFF_SUM6_START";
inline constexpr std::string_view kSum6Elec = "SOUND_EFF_SUM6_ELEC";
inline constexpr std::string_view kSum6Ice = "SOUND_EFF_SUM6_ICE";

// The special hero.
inline constexpr std::array<std::string_view, 5> kHeroAttack = {
    "sounds/SFX/hero_attack01.mp3", "sounds/SFX/hero_attack02.mp3", "sounds/SFX/hero_attack03.mp3",
    "sounds/SFX/hero_attack04.mp3", "sounds/SFX/hero_attack05.mp3"};
// The final blow's two sounds are kept out of `kHeroAttack`, so an index into that array cannot
// pick them.
inline constexpr std::string_view kHeroFinalCharge = "sounds/SFX/hero_final_charge.mp3";
inline constexpr std::string_view kHeroAttackFinal = "sounds/SFX/hero_attack_final.mp3";

// The casino.
inline constexpr std::string_view kCasinoStart = "SOUND_EFF_CASINO_START";
// The spelling is part of the name and has to match the sound table letter for letter, so it
// cannot be changed here alone.
inline constexpr std::string_view kCasinoChallengeButton = "SOUND_EFF_CASINO_CHALLEMGE_BTN";
inline constexpr std::string_view kCasinoRedBlackButton = "SOUND_EFF_CASINO_RED_BLACK_BTN";
inline constexpr std::string_view kCasinoRouletteStart = "SOUND_EFF_CASINO_ROULETTE_START";
inline constexpr std::string_view kCasinoRouletteStop = "SOUND_EFF_CASINO_ROULETTE_STOP";

}  // namespace quorvane::sfx
