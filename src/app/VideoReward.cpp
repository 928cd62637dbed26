/*
 * Passes a video's pay through a stored debt. `owe` writes and commits the amount; `settle` reads
 * it back, compares it with what that kind of video earns, and then pays or clears it. The new
 * balance and the emptied debt are committed together.
 */
#include "app/VideoReward.h"

#include <cstdint>
#include <string_view>

#include "app/DataManager.h"
#include "app/Game.h"
#include "app/Limits.h"
#include "app/StoreKeys.h"
#include "engine/base/Saturate.h"
#include "engine/store/Preferences.h"

namespace quorvane::videoReward {

using namespace engine;

namespace {

std::string_view owedKey(Kind kind) {
    return kind == Kind::coins ? keys::kVideoCoinsOwed : keys::kVideoCrystalsOwed;
}

/// Coins in whole G, as the offer stated them.
std::int64_t earned(Kind kind) {
    // Read when the debt is made and again when it is settled, so the stored offer must not change
    // in between, or the two figures differ and nothing is paid.
    return kind == Kind::coins ? DataManager::getInstance().loadCounter(keys::kVideoReward) : kCrystalsPerVideo;
}

void payCoins(std::int64_t coins) {
    Game& game = Game::getInstance();
    game.addCoin(saturatingMultiply(coins, std::int64_t{kTenths}));
    DataManager& data = DataManager::getInstance();
    data.saveData(keys::kCoins, game.coins);
    data.saveData(keys::kTotalCoins, game.totalCoins);
    data.saveData(keys::kVideoCoinsOwed, std::int64_t{0});
    Preferences::getInstance().commitAtOnce({keys::kCoins, keys::kTotalCoins, keys::kVideoCoinsOwed});
}

void payCrystals() {
    Game& game = Game::getInstance();
    // The constant can stand for the debt here, because `settle` has already found them equal.
    game.crystals += kCrystalsPerVideo;
    game.storeCrystals();
    DataManager::getInstance().saveData(keys::kVideoCrystalsOwed, std::int64_t{0});
    Preferences::getInstance().commitAtOnce({keys::kCrystals, keys::kVideoCrystalsOwed});
}

}  // namespace

void owe(Kind kind) {
    DataManager::getInstance().saveData(owedKey(kind), earned(kind));
    Preferences::getInstance().commitAtOnce(owedKey(kind));
}

void settle(Kind kind) {
    DataManager& data = DataManager::getInstance();
    const std::int64_t owed = data.loadCounter(owedKey(kind));
    // Also makes a second call harmless, since paying leaves 0 behind.
    if (owed == 0) return;
    // A debt is always what the video earned: any other figure is a damaged save, and pays nothing.
    if (owed != earned(kind) || owed < 0) {
        data.saveData(owedKey(kind), std::int64_t{0});
    } else if (kind == Kind::coins) {
        payCoins(owed);
    } else {
        payCrystals();
    }
}

void settleAll() {
    settle(Kind::coins);
    settle(Kind::crystals);
}

}  // namespace quorvane::videoReward
