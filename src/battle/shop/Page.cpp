/*
 * Turns the game's state into the texts, picture paths and price of one shop view, without
 * touching the window itself. viewOf picks the view for a category, and pageOf hands the matching
 * figures to that view's builder. The builders start from Page's defaults and fill in what their
 * view shows. A page is a copy of the state at that moment, so it has to be built again after a
 * purchase that changes it.
 */
#include "battle/shop/Page.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/Game.h"
#include "app/LocaleManager.h"
#include "app/TextFormat.h"
#include "battle/SummonKind.h"
#include "battle/footer/FooterRules.h"
#include "battle/shop/Offer.h"
#include "battle/shop/ShopRules.h"

namespace quorvane::shop {

namespace {

constexpr int kUnitCountRow = 1;
// With six text rows, a description that starts at row 3 has room for three lines; a fourth would
// write past the array.
constexpr int kFirstDescriptionRow = 3;

Page pageOfGoods(std::string picture, std::string_view title) {
    Page page;
    page.picture = std::move(picture);
    page.title = localised(title);
    return page;
}

void askPrice(Page& page, std::int64_t price) {
    page.price = Game::getStringByComment(price);
    page.currency = "G";
}

/// Takes the description from one of the text table's nested lists.
void describe(Page& page, std::string_view key, std::vector<int> indices, int lines) {
    // The added last index is the line number. For job 2 with three lines, {1} becomes {1, 0}, {1,
    // 1} and {1, 2}, and the texts go to rows 3, 4 and 5.
    indices.push_back(0);
    for (int line = 0; line < lines; ++line) {
        indices.back() = line;
        page.bodies[kFirstDescriptionRow + line] = LocaleManager::getInstance().getString(key, indices);
    }
}

void describe(Page& page, std::string_view firstKey, std::string_view secondKey) {
    page.bodies[kFirstDescriptionRow] = LocalizedString(firstKey);
    page.bodies[kFirstDescriptionRow + 1] = LocalizedString(secondKey);
}

Page hirePage(int job, int owned) {
    Page page = pageOfGoods(fmt::format("UI/menu_job/job_img_{:02}.png", job),
                            fmt::format("UI/menu_job/ttl_job_{:02}.png", job));
    page.titleRise = 15;
    // Row 1 stands beside the picture, clear of the description from row 3 on.
    page.heads[kUnitCountRow] = formatText(LocalizedString("TEXT_HERO_DETAILS_FRIEND_COUNT"), owned);
    describe(page, "TEXT_HERO_DESC", {job - 1}, 3);
    askPrice(page, hirePrice(job, owned));
    return page;
}

Page repairPage(std::int64_t cost) {
    Page page = pageOfGoods("UI/job_img_white.png", "UI/ttl_cure.png");
    describe(page, "TEXT_HERO_RECOVER_MSG_1", "TEXT_HERO_RECOVER_MSG_2");
    askPrice(page, cost);
    return page;
}

Page itemPage(int job, int item, bool owned) {
    Page page = pageOfGoods(fmt::format("UI/menu_item/item_{:02}_{:02}.png", job, item),
                            fmt::format("UI/menu_item/ttl_{:02}_{:02}.png", job, item));
    // The text table counts from 0: item 3 of job 2 reads {1, 2} followed by the line.
    describe(page, "TEXT_ITEM_DESC", {job - 1, item - 1}, 2);
    if (owned) {
        // An owned item shows its description only: with no button name the window hides the
        // button, and with no price it hides the plate.
        page.button.clear();
    } else {
        askPrice(page, itemPrice(job, item));
    }
    return page;
}

Page lockedItemPage(int job, int item) {
    Page page;
    // No picture or title is set, so this window holds the message alone, which names the job and
    // the number of units the item needs.
    page.window = localised("UI/menu_popup_window_warning.png");
    const std::string jobName = LocaleManager::getInstance().getString("TEXT_HERO_NAME", {job - 1});
    page.message = formatText(LocalizedString("TEXT_ITEM_BLOCK"), jobName, unitsToUnlock(item));
    page.button.clear();
    return page;
}

Page summonUpgradePage(int level) {
    // Shows the summon that the upgrade would bring, hence level + 1. The cap keeps the number in
    // the picture's path within the existing types; the description and the price below go by the
    // present level.
    const int type = std::min(footerRules::cannonTypeOfLevel(level + 1), summon::kCannonTypeCount);
    Page page = pageOfGoods(fmt::format("UI/menu_summon/popup_img_{:02}.png", type),
                            fmt::format("UI/menu_summon/ttl_summon_{:02}.png", type));
    page.indent = 20;
    page.titleRise = 0;
    describe(page, "TEXT_CANNON_DESC", {level}, 3);
    askPrice(page, summonUpgradePrice(level));
    return page;
}

Page knightPage(int level) {
    Page page = pageOfGoods(localised("UI/job_img_knight.png"), "UI/ttl_job_knight.png");
    describe(page, "TEXT_MISSILES_DESC_1", "TEXT_MISSILES_DESC_2");
    page.button = "UI/btn_waiting";
    if (level < kMaxDefenseLevel) {
        askPrice(page, knightPrice(level));
    } else {
        // The price field carries a message here, and the currency stays empty. The button stays
        // visible, but a press finds no price and only shakes the window.
        page.price = LocalizedString("TEXT_MISSILES_FULL_MSG");
    }
    return page;
}

}  // namespace

View viewOf(int category) {
    const Game& game = Game::getInstance();
    // Answered first, so an item tab that is still selected has no say in the footer.
    if (category == kFooter) return game.defenseKnightMode ? View::knight : View::summonUpgrade;
    if (game.selectedItemTab >= 1) return game.selectedItemAvailable ? View::item : View::lockedItem;
    return game.categoryDisabled[category] ? View::repair : View::hire;
}

Page pageOf(int category) {
    const Game& game = Game::getInstance();
    switch (viewOf(category)) {
        case View::item: return itemPage(category, game.selectedItemTab, game.selectedItemOwned);
        case View::lockedItem: return lockedItemPage(category, game.selectedItemTab);
        case View::hire: return hirePage(category, game.jobLevel[category]);
        case View::repair: return repairPage(game.repairCost[category]);
        case View::knight: return knightPage(game.defenseLevel);
        // Leaves the switch for the return below, so the function ends in a value on every path.
        case View::summonUpgrade: break;
    }
    return summonUpgradePage(game.jobLevel[kFooter]);
}

}  // namespace quorvane::shop
