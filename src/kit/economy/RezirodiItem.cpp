/*
 * Keeps one producer's level and upgrades in memory and in the store, under keys made from its id.
 * `init` must therefore come before `load`.
 */
#include "kit/economy/RezirodiItem.h"

#include <algorithm>
#include <climits>

#include "app/DataManager.h"
#include "app/StoreKeys.h"

namespace quorvane {

void RezirodiItem::init(int id) {
    id_ = id;
    upgrades_ = {};
}

void RezirodiItem::load() {
    DataManager& data = DataManager::getInstance();
    // A damaged level reads as -1, which would drain the score.
    level_ = std::max(data.loadData(keys::rezirodiItemLevel(id_), 0), 0);
    for (int i = 0; i < kItemUpgradeCount; ++i) upgrades_[i] = data.loadData(keys::rezirodiItemUpgrade(id_, i), false);
}

void RezirodiItem::buy() {
    // At INT_MAX the level stays put instead of overflowing.
    if (level_ < INT_MAX) ++level_;
    DataManager::getInstance().saveData(keys::rezirodiItemLevel(id_), level_);
}

void RezirodiItem::upgrade(int index) {
    // Price and unlock level are the caller's concern; a bad index alone is refused here.
    if (!isUpgrade(index)) return;
    upgrades_[index] = true;
    DataManager::getInstance().saveData(keys::rezirodiItemUpgrade(id_, index), true);
}

}  // namespace quorvane
