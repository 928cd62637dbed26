#include "app/VideoReward.h"

#include <algorithm>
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

/// More than any save can hold, so that a damaged debt cannot wrap the balance.
constexpr std::int64_t kMostCrystals = 1'000'000'000;

std::string_view owedKey(Kind kind) {
    return kind == Kind::coins ? keys::kVideoCoinsOwed : keys::kVideoCrystalsOwed;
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

void payCrystals(std::int64_t crystals) {
    Game& game = Game::getInstance();
    game.crystals = static_cast<int>(std::min(std::int64_t{game.crystals} + crystals, kMostCrystals));
    DataManager& data = DataManager::getInstance();
    data.saveData(keys::kCrystals, game.crystals);
    data.saveData(keys::kVideoCrystalsOwed, std::int64_t{0});
    Preferences::getInstance().commitAtOnce({keys::kCrystals, keys::kVideoCrystalsOwed});
}

}  // namespace

void owe(Kind kind, std::int64_t amount) {
    DataManager::getInstance().addToCounter(owedKey(kind), amount);
    Preferences::getInstance().commitAtOnce(owedKey(kind));
}

void settle(Kind kind) {
    const std::int64_t owed = DataManager::getInstance().loadCounter(owedKey(kind));
    if (owed <= 0) return;
    if (kind == Kind::coins) {
        payCoins(owed);
    } else {
        payCrystals(owed);
    }
}

void settleAll() {
    settle(Kind::coins);
    settle(Kind::crystals);
}

}  // namespace quorvane::videoReward
