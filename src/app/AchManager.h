#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "app/Limits.h"

namespace quorvane {

/// The achievements' ids. Each of the first three kinds has three tiers, at its id and the next two.
namespace achievement {
inline constexpr int kCoins = 0, kFireballs = 3, kSummons = 6;
inline constexpr int kAllBosses = 9, kAllRareBosses = 10, kLastDarkLord = 11;
}  // namespace achievement

/// Which achievements are unlocked, have paid their crystals and still wear the "new" badge.
class AchManager {
public:
    static AchManager& getInstance();

    /// Forgets every flag and loads the stored ones.
    void init();
    void loadData();
    /// Costs next to nothing while no flag has changed.
    void saveData();

    bool isAchUnlock(int id) const { return flags_.unlocked[id]; }
    /// Also tells the platform's game services. Does not save.
    void unlockAch(int id);
    /// Unlocks the achievement unless it is unlocked already. Does not save.
    void unlockOnce(int id);
    /// Unlocks the tiers of `achievement::kCoins`, `kFireballs` or `kSummons` that `count` reaches, and saves.
    void unlockTiers(int kind, std::int64_t count);

    bool isAchRewardGot(int id) const { return flags_.rewardTaken[id]; }
    /// Does not save.
    void setGotAchReward(int id) { flags_.rewardTaken[id] = true; }

    /// Asked on every frame, and kept by the unlocks, the badges' clearing and the loads that change it.
    bool isAnyNewAch() const { return anyNew_; }
    /// Takes the badge off everything unlocked so far, and saves.
    void clearUnlockedNew();

private:
    struct Flags {
        std::array<bool, kAchievementCount> unlocked{}, rewardTaken{}, newBadge{};

        bool operator==(const Flags&) const = default;
    };

    AchManager() { init(); }
    void noteNewBadges();

    Flags flags_;
    std::optional<Flags> saved_;
    bool anyNew_ = false;
};

}  // namespace quorvane
