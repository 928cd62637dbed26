/*
 * Puts the input in place of the stored lists and checks that loading and saving settles after one
 * pass.
 */
#include "Fuzz.h"
#include "app/AchManager.h"
#include "app/BattleRecManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "engine/store/Preferences.h"

using namespace quorvane;

namespace {

constexpr std::string_view kLists[] = {keys::kBattleRecords,     keys::kAchievements, keys::kAchievementRewards,
                                       keys::kAchievementBadges, keys::kDailyDate,    keys::kDailyRewards};

/// Loads every list and stores it again.
engine::Preferences::Values reload() {
    Game::getInstance().loadData();
    Game::getInstance().SaveDailyReward();
    BattleRecManager::getInstance().init();
    BattleRecManager::getInstance().saveData();
    AchManager::getInstance().init();
    AchManager::getInstance().saveData();
    return engine::Preferences::getInstance().all();
}

}  // namespace

/// The input stands in for every list at once.
void fuzz(std::string_view input) {
    DataManager& store = DataManager::getInstance();
    // Set again for each input, because the singletons and their store live on from one call to
    // the next.
    store.saveData(keys::kTutorialStatus, kTutorialFinished);
    for (const std::string_view key : kLists) store.saveData(key, input);

    // The first pass may drop or repair entries, so it is not compared with the input. The result
    // is returned by value, and the second pass is held against that.
    const auto mended = reload();
    require(reload() == mended, "a list that has been mended once loads as it was saved");
}
