#include "battle/Progress.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "app/Tutorial.h"
#include "battle/OwedEnding.h"
#include "engine/base/Saturate.h"

namespace quorvane {

Progress storeVictory() {
    Game& game = Game::getInstance();
    const Progress next{engine::saturate<int>(game.bossLevel + 1.0), std::min(game.enabledFloors + 1, kFloorCount)};
    DataManager& data = DataManager::getInstance();
    data.saveData(keys::kEnabledFloors, next.openFloors);
    data.saveData(keys::kBossLevel, next.bossLevel);
    if (game.tutorialStatus == tutorial::kFirstSummon) data.saveData(keys::kTutorialStatus, tutorial::kFirstKill);
    // The kill is recorded before it is stored, so the last boss's record already says whether it earned the ending.
    owedEnding::markIfEarned(next.bossLevel);
    game.SaveProcess();
    return next;
}

}  // namespace quorvane
