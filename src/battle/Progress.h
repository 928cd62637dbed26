#pragma once

namespace quorvane {

/// How far the campaign has come.
struct Progress {
    int bossLevel;
    int openFloors;
};

/// Stores the game as it stands once the present boss is beaten, balance included, and answers that progress.
/// The running game stays at its level, so a second call stores the same.
Progress storeVictory();

}  // namespace quorvane
