/*
 * Builds the sliding summon panel and turns taps and drags into slides or requests for the shop.
 * Touches go to the drawer, whose answer on release or cancel says which way to slide, if at all;
 * `setEnableMenu` then carries the slide out for touches and the menu callback alike. The shop
 * isn't opened here: `requestShop` leaves a request in `Game`.
 */
#include "app/Game.h"
#include "battle/ZOrder.h"
#include "battle/boss/BossRules.h"
#include "battle/footer/FooterRules.h"
#include "battle/footer/MainLayer.h"
#include "battle/shop/Offer.h"
#include "engine/scene/Sprite.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kPanelY = 350;

void requestShop(bool forKnights) {
    Game& game = Game::getInstance();
    if (game.inputLocked) return;
    // Both buttons ask for the same popup, so this flag is what tells their requests apart.
    game.defenseKnightMode = forKnights;
    game.popupRequest = shop::kFooter;
}

}  // namespace

void MainLayer::upgrade(Node& battleNode) {
    const auto slider = battleNode.add(Node::create(), fieldZ::kSummonPanel);
    const auto picture = slider->add(Sprite::create("UI/menu_summon.png"));
    // Starts just outside the right edge: a picture 200 wide has its middle 100 beyond the screen.
    picture->setPosition({Game::SCREEN_SIZE.width + picture->width() / 2, kPanelY});
    // The panel takes the picture's bounding box, so the picture has to be in place by now.
    panel_.build(
        *slider, picture->getBoundingBox(), [this] { upgradeBtnCallback(); }, [this] { autoDefenseBtnCallback(); });

    const auto tab = battleNode.add(Drawer::createTab(), fieldZ::kSummonPanelTab);
    tab->setPositionY(kPanelY);
    drawer_.emplace(slider, picture, tab);
}

void MainLayer::changeCannonSp(int type) {
    panel_.showCannon(type, getStringByScore(bossRules::cannonDamage(footerRules::levelOfCannonType(type))));
}

std::string MainLayer::getStringByScore(std::int64_t value) {
    return Game::getStringByComment(value);
}

void MainLayer::setEnableMenu(bool close) {
    // Off while the panel moves, so it can't be grabbed halfway; the slide's callback turns it on
    // again.
    touchEnabled = false;
    Game::getInstance().summonPanelOpen = !close;
    drawer_->slide(close, [this] { enableMenuFinishCallback(); });
    // Follows the slide because `enableAltar` asks the drawer whether it is open.
    enableAltar(close);
}

void MainLayer::enableMenubtnCallback() {
    // The argument means "close", so passing the present state reverses it: an open panel gets
    // true and shuts.
    if (!Game::getInstance().inputLocked) setEnableMenu(drawer_->isOpen());
}

void MainLayer::upgradeBtnCallback() {
    requestShop(false);
}

void MainLayer::autoDefenseBtnCallback() {
    requestShop(true);
}

bool MainLayer::onTouchBegan(const Touch& touch, float offsetY) {
    // A slide that ends under the open shop switches `touchEnabled` back on, so the lock is tested too.
    if (touchEnabled && !Game::getInstance().inputLocked) drawer_->press(touch.location, offsetY);
    return true;
}

void MainLayer::onTouchMoved(const Touch& touch, float) {
    drawer_->drag(touch.location);
}

void MainLayer::onTouchEnded(const Touch& touch, float) {
    // The test is whether there is an answer, not whether it is true: an answer of false opens the
    // panel, and an empty one leaves it alone.
    if (const std::optional<bool> close = drawer_->release(touch.location)) setEnableMenu(*close);
}

void MainLayer::onTouchCancelled(const Touch&, float) {
    if (const std::optional<bool> close = drawer_->cancel()) setEnableMenu(*close);
}

}  // namespace quorvane
