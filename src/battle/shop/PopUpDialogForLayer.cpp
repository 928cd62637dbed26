/*
 * Runs the shop's window from opening through purchase to closing. A press on the purchase button
 * goes through itemBtnCallback, which refuses what is out of reach and otherwise hands a fresh
 * Offer to the method for its goods; that method settles it and then refills the window or closes
 * it. The closing flag, the input lock and the node's visibility carry the state between calls:
 * startClosing sets the first, and hide releases the other two when the shrinking ends.
 */
#include "battle/shop/PopUpDialogForLayer.h"

#include <utility>

#include "app/AudioManager.h"
#include "app/Game.h"
#include "app/MainScreen.h"
#include "app/SoundNames.h"
#include "app/Tutorial.h"
#include "battle/LayerManager.h"
#include "battle/footer/FooterRules.h"
#include "battle/shop/ShopRules.h"

namespace quorvane {

using namespace engine;
using shop::Goods;
using shop::Offer;
using shop::View;

namespace {

// Acts only in the lesson that this purchase ends, so later purchases of the same kind leave the
// tutorial as it is.
void passLesson(int lesson, int next) {
    if (Game::getInstance().tutorialStatus != lesson) return;
    tutorial::advanceTo(next);
    tutorial::dismissHint();
}

void announceOpen(bool open) {
    Game& game = Game::getInstance();
    game.inputLocked = open;
    MainScreen* screen = MainScreen::getInstance();
    // The screen may be absent, and until the tutorial is finished its flag is left alone.
    if (screen && game.isTutorialFinished()) screen->popUpShowing = open;
}

}  // namespace

void PopUpDialogForLayer::init() {
    rootNode = Node::create();
    rootNode->setVisible(false);
    window_.build(
        *rootNode, [this] { itemBtnCallback(); }, [this] { cancelBtnCallback(); });
    Game::getInstance().inputLocked = false;
}

void PopUpDialogForLayer::show(int newCategory) {
    category = newCategory;
    closing = false;
    // Forgets the last offer, so the price is worked out anew on opening. The closing flag and the
    // visibility are also set before the update below, which does nothing for a hidden or closing
    // window.
    priced_.reset();
    playSfx(sfx::kNormalButton);
    announceOpen(true);
    rootNode->setVisible(true);
    setContent();
    window_.zoomIn();
    update();
}

void PopUpDialogForLayer::setContent() {
    window_.display(shop::pageOf(category));
}

void PopUpDialogForLayer::hide() {
    // While the shop is closed, the input lock is somebody else's: a summon's, or a dialog's.
    if (!rootNode->isVisible()) return;
    window_.stop();
    rootNode->setVisible(false);
    announceOpen(false);
}

void PopUpDialogForLayer::update() {
    // A closing window still shows the price that was paid, not that of the next offer.
    if (rootNode->isVisible() && !closing) window_.setAffordable(!changePriceColor());
}

void PopUpDialogForLayer::startClosing() {
    // A second call while the window shrinks ends here, so repair can start the closing and
    // rebuildFloor can ask for it again without restarting the zoom.
    if (std::exchange(closing, true)) return;
    window_.zoomOut([this] {
        // Runs once the window has shrunk; until then the mode stays the one that the page was
        // built for.
        Game::getInstance().defenseKnightMode = false;
        hide();
    });
}

void PopUpDialogForLayer::cancelBtnCallback() {
    // These two lessons end only with the purchase that they teach.
    const int status = Game::getInstance().tutorialStatus;
    if (closing || status == tutorial::kFirstHire || status == tutorial::kFirstRepair) return;
    playSfx(sfx::kCloseButton);
    startClosing();
}

void PopUpDialogForLayer::itemBtnCallback() {
    if (closing) return;
    // Also true for an offer without a price, such as the knights once they are all there.
    if (changePriceColor()) {
        window_.shake();
        playSfx(sfx::kPurchaseFail);
        return;
    }
    switch (const Offer offer = Offer::of(category); offer.goods) {
        case Goods::repair: return repair(offer);
        case Goods::item: return buyItem(offer);
        case Goods::hire: return hire(offer);
        case Goods::knight: return buyKnight(offer);
        case Goods::summonUpgrade: return upgradeSummon(offer);
    }
}

void PopUpDialogForLayer::repair(const Offer& offer) {
    playSfx(sfx::kBaseRecoveryA);
    shop::settle(offer);
    passLesson(tutorial::kFirstRepair, tutorial::kRepaired);
    playSfx(sfx::kNormalButton);
    startClosing();
    rebuildFloor();
}

void PopUpDialogForLayer::buyItem(const Offer& offer) {
    playSfx(sfx::kPurchaseButton);
    shop::settle(offer);
    playSfx(sfx::kCloseButton);
    startClosing();
    LayerManager::getInstance()->updateLayerInfo();
}

void PopUpDialogForLayer::hire(const Offer& offer) {
    playSfx(sfx::kAddBase);
    shop::settle(offer);
    passLesson(tutorial::kFirstHire, tutorial::kHired);
    // The window stays open for the next unit: setContent shows the new count and price, and
    // update colours the price at once. rebuildFloor closes the window only if this was the first
    // unit.
    setContent();
    update();
    rebuildFloor();
}

void PopUpDialogForLayer::rebuildFloor() {
    LayerManager::getInstance()->updateLayerInfo();
    // settle has already raised the level after a hire, so 1 means that the job has a single unit
    // now.
    if (Game::getInstance().jobLevel[category] != 1) return;
    playSfx(sfx::kBaseRecoveryA);
    startClosing();
}

void PopUpDialogForLayer::buyKnight(const Offer& offer) {
    playSfx(sfx::kAddBase);
    shop::settle(offer);
    setContent();
    // The shake marks the purchase that completed the knights; from here on their offer has no
    // price.
    if (Game::getInstance().defenseLevel == kMaxDefenseLevel) window_.shake();
}

void PopUpDialogForLayer::upgradeSummon(const Offer& offer) {
    // At the top level nothing is settled and no coins are taken; the press just closes the
    // window.
    if (offer.level < kMaxSummonLevel) {
        playSfx(sfx::kBaseRecoveryA);
        // The new spirit first, so that it is kept in the purchase's own commit.
        LayerManager::getInstance()->changeCannonByLevel(footerRules::cannonTypeOfLevel(offer.level + 1));
        shop::settle(offer);
        playSfx(sfx::kNormalButton);
    } else {
        playSfx(sfx::kCloseButton);
    }
    startClosing();
}

std::int64_t PopUpDialogForLayer::getPriceForUpgrade() const {
    // The footer has no row in the table of job prices, and hirePrice would throw for job 0, so it
    // is answered with 0 beforehand.
    return category == shop::kFooter ? 0 : shop::hirePrice(category, Game::getInstance().jobLevel[category]);
}

// Returns true when the purchase is not possible, and leaves the colouring to its caller. The
// price is kept while the offer stays equal; a hire raises offer.level, so the next call works out
// the new price.
bool PopUpDialogForLayer::changePriceColor() {
    // A floor prices its repair after the shop's turn in the frame, so that price is never kept.
    if (const Offer offer = Offer::of(category); offer != priced_ || offer.goods == Goods::repair) {
        priced_ = offer;
        price_ = offer.price();
    }
    return !price_ || !shop::canAfford(Game::getInstance().coins, *price_);
}

int PopUpDialogForLayer::checkItemType() const {
    switch (shop::viewOf(category)) {
        case View::hire: return 1;
        case View::repair: return 2;
        case View::knight: return Game::getInstance().defenseLevel < kMaxDefenseLevel ? 3 : 5;
        case View::summonUpgrade: return 4;
        // Both item views, for sale or locked, end up here.
        default: return 0;
    }
}

int PopUpDialogForLayer::checkTypeForWord() const {
    const Game& game = Game::getInstance();
    if (game.selectedItemTab >= 1) return game.selectedItemAvailable ? 0 : 1;
    return game.categoryDisabled[category] ? 3 : 2;
}

}  // namespace quorvane
