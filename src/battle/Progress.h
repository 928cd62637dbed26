#pragma once

namespace quorvane {

/// How far the campaign has come.
struct Progress {
    int bossLevel;
    int openFloors;
};

/// The level that the Dark Lord's fall leads to. Reaching it earns the first ending.
inline constexpr int kLevelAfterDarkLord = 11;

/// Stores the game as it stands once the present boss is beaten, balance included, and answers that progress.
/// An ending that the kill earns is marked as owed with it (see OwedEnding.h). The running game stays at its level, so
/// a second call stores the same.
Progress storeVictory();

}  // namespace quorvane
