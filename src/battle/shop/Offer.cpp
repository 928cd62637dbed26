/*
 * Works out what the purchase button would buy in a category and carries the purchase out.
 * Offer::of takes a snapshot of the game's state, price puts a sum on it, and settle takes that
 * sum, lets handOver change the game and writes the result out. handOver changes the game's fields
 * and their saved values in pairs, so the two stay in step.
 */
#include "battle/shop/Offer.h"

#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "battle/shop/ShopRules.h"
#include "engine/store/Preferences.h"

namespace quorvane::shop {

namespace {

// The level rises in memory first, so the value saved is the new one. For kFooter the same array
// holds the summon's level.
void raiseLevel(int category) {
    DataManager::getInstance().saveData(keys::jobLevel(category), ++Game::getInstance().jobLevel[category]);
}

void mendFloor(int floor) {
    Game::getInstance().categoryDisabled[floor] = false;
    DataManager::getInstance().saveData(keys::categoryDisabled(floor), false);
}

void handOver(const Offer& offer) {
    Game& game = Game::getInstance();
    DataManager& data = DataManager::getInstance();
    switch (offer.goods) {
        case Goods::repair: return mendFloor(offer.category);
        case Goods::item:
            // offer.level counts items from 1, the index and the key from 0: item 3 is passed on
            // as 2.
            game.itemUnlocked[Game::itemIndex(offer.category, offer.level - 1)] = true;
            return data.saveData(keys::itemUnlocked(offer.category, offer.level - 1), true);
        case Goods::hire: raiseLevel(offer.category); return mendFloor(offer.category);
        case Goods::knight: return data.saveData(keys::kDefenseLevel, ++game.defenseLevel);
        case Goods::summonUpgrade: return raiseLevel(kFooter);
    }
}

}  // namespace

Offer Offer::of(int category) {
    const Game& game = Game::getInstance();
    if (category == kFooter) {
        if (game.defenseKnightMode) return {Goods::knight, category, game.defenseLevel};
        return {Goods::summonUpgrade, category, game.jobLevel[kFooter]};
    }
    if (game.categoryDisabled[category]) return {Goods::repair, category, game.jobLevel[category]};
    if (game.selectedItemTab >= 1) return {Goods::item, category, game.selectedItemTab};
    return {Goods::hire, category, game.jobLevel[category]};
}

std::optional<std::int64_t> Offer::price() const {
    switch (goods) {
        case Goods::repair: return Game::getInstance().repairCost[category];
        case Goods::item: return itemPrice(category, level);
        case Goods::hire: return hirePrice(category, level);
        case Goods::summonUpgrade: return summonUpgradePrice(level);
        case Goods::knight:
            // With all the knights bought, this falls out of the switch to the empty price, which
            // the shop treats as out of reach.
            if (level < kMaxDefenseLevel) return knightPrice(level);
    }
    return std::nullopt;
}

void settle(const Offer& offer) {
    Game& game = Game::getInstance();
    // offer.level is the count before the purchase, so a hire at level 0 costs the first unit's
    // price although handOver then raises the level.
    game.coins = balanceAfter(game.coins, offer.price().value_or(0));
    handOver(offer);
    game.SaveProcess();
    // The coins and what they bought reach the disk together before another frame can be the last.
    engine::Preferences::getInstance().commitWritten();
}

}  // namespace quorvane::shop
