/*
 * Tracks three flags per achievement id and stores each kind as its own comma-separated list.
 * Unlocks and loads refresh the cached answer about new badges. saveData writes only when the
 * flags differ from the copy it stored last.
 */
#include "app/AchManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/DataManager.h"
#include "app/Game.h"
#include "app/NumberText.h"
#include "app/StoreKeys.h"

namespace quorvane {

namespace {

using FlagList = std::array<bool, kAchievementCount>;

constexpr int kTiers = 3;
/// By achievement id: the balance in tenths, the fireballs shot down and the summons that each tier takes.
constexpr std::int64_t kThresholds[] = {1'000'001, 100'000'001, 100'000'000'001, 10, 100, 1000, 20, 200, 2000};

/// False when nothing is stored under the key.
bool loadFlags(std::string_view key, FlagList& flags) {
    const std::string text = DataManager::getInstance().loadData(key, "");
    if (text.empty()) return false;
    const auto pieces = Game::split(text, ",");
    // A shorter stored list leaves the remaining flags as they were, and surplus pieces are
    // ignored.
    for (std::size_t id = 0; id < std::min(flags.size(), pieces.size()); ++id)
        flags[id] = numbers::toInt(pieces[id]) != 0;
    return true;
}

void saveFlags(std::string_view key, const FlagList& flags) {
    DataManager::getInstance().saveData(key, fmt::format("{:d}", fmt::join(flags, ",")));
}

}  // namespace

AchManager& AchManager::getInstance() {
    static AchManager instance;
    return instance;
}

void AchManager::init() {
    flags_ = {};
    // Badges start on, so an achievement shows as new from its unlock until clearUnlockedNew.
    flags_.newBadge.fill(true);
    loadData();
}

void AchManager::loadData() {
    // An empty copy equals no flags, so the next saveData writes.
    saved_.reset();
    if (loadFlags(keys::kAchievements, flags_.unlocked) && loadFlags(keys::kAchievementRewards, flags_.rewardTaken))
        loadFlags(keys::kAchievementBadges, flags_.newBadge);
    noteNewBadges();
}

void AchManager::saveData() {
    if (saved_ == flags_) return;
    saveFlags(keys::kAchievements, flags_.unlocked);
    saveFlags(keys::kAchievementRewards, flags_.rewardTaken);
    saveFlags(keys::kAchievementBadges, flags_.newBadge);
    saved_ = flags_;
}

void AchManager::unlockAch(int id) {
    flags_.unlocked[id] = true;
    noteNewBadges();
    // Ids count from 0 but the platform's names from 1: id 0 is qv2_ach_001.
    Game::getInstance().unlockAchievement(fmt::format("qv2_ach_{:03}", id + 1));
}

void AchManager::unlockOnce(int id) {
    if (!isAchUnlock(id)) unlockAch(id);
}

void AchManager::unlockTiers(int kind, std::int64_t count) {
    // Thresholds rise within a kind, so the first one missed ends the loop: 150 fireballs unlock
    // ids 3 and 4, not 5.
    for (int id = kind; id < kind + kTiers && count >= kThresholds[id]; ++id) unlockOnce(id);
    saveData();
}

void AchManager::noteNewBadges() {
    anyNew_ = false;
    for (int id = 0; id < kAchievementCount; ++id) anyNew_ = anyNew_ || (flags_.unlocked[id] && flags_.newBadge[id]);
}

void AchManager::clearUnlockedNew() {
    for (int id = 0; id < kAchievementCount; ++id) {
        // Locked achievements keep their badge for the day they unlock.
        if (flags_.unlocked[id]) flags_.newBadge[id] = false;
    }
    noteNewBadges();
    saveData();
}

}  // namespace quorvane
