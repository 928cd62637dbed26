#include "battle/OwedEnding.h"

#include <utility>

#include "app/BattleRecManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "battle/Progress.h"

namespace quorvane::owedEnding {

namespace {

// What the mark holds. Any other value is damage, and is taken as owed with the victory screen still to come.
constexpr int kNothingOwed = 0;
constexpr int kEarned = 1;
constexpr int kUnderWay = 2;

bool askedAtStart = false;

/// The last boss has fallen and its ending has never been seen.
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
    if (earnedBy(bossLevel) != Ending::none) DataManager::getInstance().saveData(keys::kEndingOwed, kEarned);
}

void begin() {
    DataManager::getInstance().saveData(keys::kEndingOwed, kUnderWay);
}

Owed takeAtStart() {
    if (std::exchange(askedAtStart, true)) return {};
    DataManager& data = DataManager::getInstance();
    const int mark = data.loadData(keys::kEndingOwed, kNothingOwed);
    if (mark == kNothingOwed) return {};
    const Ending owed = earnedBy(Game::getInstance().bossLevel);
    if (owed == Ending::none) data.saveData(keys::kEndingOwed, kNothingOwed);
    return {owed, mark == kUnderWay};
}

void settle(bool trueEnding) {
    DataManager::getInstance().saveData(keys::kEndingOwed, kNothingOwed);
    if (!trueEnding) return;
    DataManager::getInstance().saveData(keys::kTrueEnding, true);
    Game::getInstance().trueEndingSeen = true;
}

}  // namespace quorvane::owedEnding
