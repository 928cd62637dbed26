#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quorvane {

/// The battle just won: what the game's counters have gained since the kill before it.
struct BattleSummary {
    static constexpr int kRows = 6;

    /// After the kill has raised the boss level.
    static BattleSummary measure();
    /// Stores the counters as they stand, for the next battle to be measured from.
    static void storeBaseline();

    /// Beside the captions of "TEXT_KILL_BOSS_SCENE_DESC".
    std::array<std::string, kRows> rowValues() const;

    /// Empty when the save does not say which boss it was.
    std::string bossName;
    std::int64_t casualties = 0;
    /// Per second, at the present morale.
    std::int64_t power = 0;
    std::int64_t summons = 0;
    std::int64_t seconds = 0;
};

}  // namespace quorvane
