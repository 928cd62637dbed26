#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace quorvane::desktop {

/// What the game services know of this computer's one player. It is one file in the data directory.
struct PlayerProfile {
    std::map<std::string, std::int64_t> bestScores;
    std::map<std::string, std::int64_t> achievementSteps;
    std::map<std::string, std::string> savedGames;

    /// Whatever cannot be read is left out.
    static PlayerProfile load();
    [[nodiscard]] bool save() const;
};

}  // namespace quorvane::desktop
