#pragma once

/// The points of the tutorial that the battle takes part in, as values of `Game::tutorialStatus`.
namespace quorvane::tutorial {

/// The soldiers wear the first boss down.
inline constexpr int kFirstBattle = 3;
inline constexpr int kKillChance = 4;
/// The player is to finish the boss with a summon.
inline constexpr int kFirstSummon = 7;
inline constexpr int kFirstKill = 8;
inline constexpr int kFirstHire = 9;
inline constexpr int kHired = 10;
/// A fireball that cannot be stopped.
inline constexpr int kFirstFireball = 12;
inline constexpr int kFloorHit = 13;
inline constexpr int kFirstRepair = 14;
inline constexpr int kRepaired = 15;
/// A fireball that waits to be shot down.
inline constexpr int kShootDown = 16;
inline constexpr int kShotDown = 17;
/// The last page has closed.
inline constexpr int kFarewell = 24;

/// The floor on which the lessons hire, take a fireball and repair.
inline constexpr int kLessonFloor = 1;

// The values of `Game::tutorialHintStep` while the finger waits at a control. The floor's controls answer with the
// next number, which sends the finger on.
inline constexpr int kPointingAtAltar = 1, kPointingAtFireball = 1;
inline constexpr int kPointingAtTab = 2, kPointingAtAddButton = 4, kPointingAtPlate = 2;
/// The player has done what the finger showed.
inline constexpr int kHintDone = 7;

/// Moves to the status and stores it.
void advanceTo(int status);
/// Takes the pointing finger away.
void dismissHint();

}  // namespace quorvane::tutorial
