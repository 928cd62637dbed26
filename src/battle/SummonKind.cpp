/*
 * Picks the kind of summon in order of priority: an active crystal summon, then a waiting casino
 * summon, then the altar's stored cannon type.
 */
#include "battle/SummonKind.h"

#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"

namespace quorvane::summon {

int cannonType() {
    const int type = DataManager::getInstance().loadData(keys::kCannonType, 1);
    return type >= 1 && type <= kCannonTypeCount ? type : 1;
}

int casinoSummons() {
    return DataManager::getInstance().loadData(keys::kCasinoSummons, 0);
}

int currentKind() {
    if (Game::getInstance().crystalSummonActive) return kCrystal;
    return casinoSummons() > 0 ? kCasino : cannonType();
}

}  // namespace quorvane::summon
