#include "battle/OwedEnding.h"

#include <utility>

#include "app/BattleRecManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "battle/Progress.h"

namespace quorvane::owedEnding {

namespace {

bool askedAtStart = false;

/// The last boss has fallen and its ending has never come up.
bool isTrueEndingDue() {
    const BattleRec* lastBoss = BattleRecManager::getInstance().getRecByID(kBossTypeCount - 1);
    return lastBoss->cleared && !Game::getInstance().trueEndingSeen;
}

}  // namespace

Ending earnedBy(int bossLevel) {
    if (bossLevel == kLevelAfterDarkLord) return Ending::darkLord;
    return isTrueEndingDue() ? Ending::lastDarkLord : Ending::none;
}

void markIfEarned(int bossLevel) {
    if (earnedBy(bossLevel) != Ending::none) DataManager::getInstance().saveData(keys::kEndingOwed, true);
}

Ending takeAtStart() {
    if (std::exchange(askedAtStart, true)) return Ending::none;
    DataManager& data = DataManager::getInstance();
    if (!data.loadData(keys::kEndingOwed, false)) return Ending::none;
    const Ending owed = earnedBy(Game::getInstance().bossLevel);
    if (owed == Ending::none) data.saveData(keys::kEndingOwed, false);
    return owed;
}

void settle(bool trueEnding) {
    DataManager& data = DataManager::getInstance();
    data.saveData(keys::kEndingOwed, false);
    if (trueEnding) data.saveData(keys::kTrueEnding, true);
}

}  // namespace quorvane::owedEnding
