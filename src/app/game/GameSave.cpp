#include <fmt/format.h>

#include "app/AchManager.h"
#include "app/BattleRecManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/NumberText.h"
#include "app/StoreKeys.h"
#include "bridge/NotificationManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/Saturate.h"
#include "engine/store/Preferences.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kSecondsPerAttack = 3600;

std::optional<std::int64_t> storedLeavingTime() {
    return numbers::parseInt64(DataManager::getInstance().loadData(keys::kLeftAt, ""));
}

/// Each knight has an hour of its own to fall in. Only the newest one's time is stored; the others keep theirs.
void scheduleDefense(int knights) {
    int withinHour = 0;
    for (int slot = 0; slot < knights; ++slot) withinHour = rng::below(kSecondsPerAttack);
    const int newest = knights - 1;
    DataManager::getInstance().saveData(keys::defenseAttackTime(newest), kSecondsPerAttack * newest + withinHour);
}

/// Once the knights are used up, the boss hits the lowest fighting floor. Half the floors draw a time.
void scheduleBossAttack(const Game& game, const std::vector<int>& floors) {
    constexpr int kFlightSeconds = 5, kFlightSecondsPerFloor = 3;
    const int withinHour = rng::below(kSecondsPerAttack);
    for (std::size_t drawn = 1; drawn < floors.size() / 2; ++drawn) rng::next();

    const int target = floors.front();
    const int flight = (game.enabledFloors - target - 1) * kFlightSecondsPerFloor + kFlightSeconds;
    DataManager::getInstance().saveData(keys::bossAttackTime(target),
                                        flight + kSecondsPerAttack * game.defenseLevel + withinHour);
}

void scheduleAttacksWhileAway(const Game& game) {
    const std::vector<int> floors = game.fightingFloors();
    if (!floors.empty() && game.defenseLevel >= 1) scheduleDefense(game.defenseLevel);
    if (floors.size() >= 2) scheduleBossAttack(game, floors);
}

}  // namespace

void Game::SaveProcess() {
    auto& store = DataManager::getInstance();
    store.saveData(keys::kCasualties, battleCasualties);
    store.saveData(keys::kCoins, coins);
    store.saveData(keys::kTotalCoins, totalCoins);
    store.saveData(keys::kBattlePower, battlePower);
    store.saveData(keys::kSpecialUnitTimer, specialUnitTimer);
    storeCrystals();
    // These coins cover the time up to now; after a crash the catch-up must not pay for it again.
    if (isTutorialFinished() && !isCatchUpDue()) store.saveData(keys::kLeftAt, wallclock::now());
}

void Game::storeCrystals() const {
    const double stored = static_cast<double>(crystals) + crystalsOnTheirWay();
    DataManager::getInstance().saveData(keys::kCrystals, saturate<int>(stored));
}

void Game::saveData() {
    storeEverything();
    // A reward that the player has just seen paid is on the disk before the next frame can be the last.
    Preferences::getInstance().commitWritten();
}

void Game::storeEverything() {
    SaveProcess();
    BattleRecManager::getInstance().saveData();
    AchManager::getInstance().saveData();
    if (!isTutorialFinished()) return;

    auto& store = DataManager::getInstance();
    store.saveData(keys::kCatchUpDone, false);
    NotificationManager::getInstance().cancelAllNotifications();

    const std::int64_t now = wallclock::now();
    const auto leftAt = storedLeavingTime();
    const bool earlierAbsenceUnpaid = isCatchUpDue() && leftAt && *leftAt <= now;
    if (earlierAbsenceUnpaid) return;
    store.saveData(keys::kLeftAt, now);
    scheduleAttacksWhileAway(*this);
}

std::optional<std::int64_t> Game::secondsAway() const {
    const std::int64_t now = wallclock::now();
    const std::int64_t leftAt = storedLeavingTime().value_or(now);
    if (leftAt > now) return std::nullopt;
    return saturatingSubtract(now, leftAt);
}

void Game::finishCatchUp() {
    offlineCatchUpDone = true;
    SaveProcess();
}

void Game::SaveDailyDate() {
    const std::tm today = wallclock::localNow();
    dailyRewardYear = today.tm_year;
    dailyRewardYday = today.tm_yday;
    DataManager::getInstance().saveData(keys::kDailyDate, fmt::format("{},{}", dailyRewardYear, dailyRewardYday));
}

void Game::SaveDailyReward() {
    DataManager::getInstance().saveData(keys::kDailyRewards, fmt::format("{}", fmt::join(dailyRewardState, ",")));
}

}  // namespace quorvane
