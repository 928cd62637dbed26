/*
 * Measures a battle as the gain of the game's running counters over the values saved at the
 * previous kill, and turns it into the texts of the victory panel. `measure()` only reads, while
 * `storeBaseline()` moves the saved values up to the present. Measuring must therefore come first,
 * or the gains would come out as about zero.
 */
#include "scenes/victory/BattleSummary.h"

#include <algorithm>

#include "app/ContentTables.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "battle/BattleRules.h"
#include "engine/base/Clock.h"
#include "engine/base/Saturate.h"
#include "scenes/dialogs/record/RecordRules.h"

namespace quorvane {

using namespace engine;

namespace {

/// Never negative, though the clock may have been set back or a crash have cost a counter its last seconds.
std::int64_t gainSince(std::string_view key, std::int64_t present, std::int64_t atFirst = 0) {
    return std::max<std::int64_t>(0, saturatingSubtract(present, DataManager::getInstance().loadCounter(key, atFirst)));
}

}  // namespace

// The kill has already raised the level, so at `bossLevel` 5 the type is read for boss 4. A
// missing entry reads as 0, which is outside the range and leaves the name empty. With no finish
// time stored yet, the seconds count from `firstStartTime`.
BattleSummary BattleSummary::measure() {
    const Game& game = Game::getInstance();
    const int type = DataManager::getInstance().loadData(keys::bossType(game.bossLevel - 1), 0);
    return {.bossName = type >= 1 && type <= kBossTypeCount ? quorvane::bossName(type) : "",
            .casualties = gainSince(keys::kOldCasualties, game.battleCasualties),
            .power = battleRules::powerPerSecond(game.battlePower, game.morale),
            .summons = gainSince(keys::kOldSummons, game.battleSummons),
            .seconds = gainSince(keys::kOldBattleFinishTime, wallclock::now(), game.firstStartTime)};
}

void BattleSummary::storeBaseline() {
    const Game& game = Game::getInstance();
    auto& store = DataManager::getInstance();
    store.saveData(keys::kOldCasualties, game.battleCasualties);
    store.saveData(keys::kOldSummons, game.battleSummons);
    store.saveData(keys::kOldBattleFinishTime, wallclock::now());
    store.saveData(keys::kOldUsedCoins, saturatingSubtract(game.totalCoins, game.coins));
}

// The order must match the caption rows 0 to 5; the last row has no value.
std::array<std::string, BattleSummary::kRows> BattleSummary::rowValues() const {
    const auto grouped = Game::getStringByComment;
    return {bossName, grouped(casualties), grouped(power), grouped(summons), recordRules::playTime(seconds), ""};
}

}  // namespace quorvane
