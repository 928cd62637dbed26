/*
 * Turns touches and button presses into slides of the drawer and requests in `Game`. A touch goes
 * to the damage plate and to the drawer, and what each makes of it on release decides whether the
 * shop is asked for or the menu slides. `touchEnabled` gates the buttons between slides, and the
 * tutorial can override it or hold the menu open.
 */
#include "app/Game.h"
#include "app/Tutorial.h"
#include "engine/input/Touch.h"
#include "floors/Floor.h"

namespace quorvane {

using namespace engine;

void Floor::setEnableMenu(bool close) {
    // Cleared before the slide starts, as the callback handed to the drawer sets it again.
    touchEnabled = false;
    if (!isHeldOpenByTutorial()) drawer_->slide(close, [this] { enableMenuFinishCallback(); });
}

void Floor::enableMenuFinishCallback() {
    // A drag let go too soon slides the menu back shut, and the finger must stay on the tab for another try.
    int& hintStep = Game::getInstance().tutorialHintStep;
    if (isTutorialFloor() && hintStep == tutorial::kPointingAtTab && drawer_->isOpen()) ++hintStep;
    touchEnabled = true;
}

void Floor::updatebtnCallback() {
    // The tutorial check comes first because it also moves the hint on; behind `touchEnabled` it
    // would be skipped whenever the menu is usable.
    if (!followsTutorialFinger() && !touchEnabled) return;
    Game& game = Game::getInstance();
    game.popupRequest = floorNumber;
    game.selectedItemTab = 0;
}

void Floor::itemBtnCallback(int item) {
    if (!touchEnabled) return;
    Game& game = Game::getInstance();
    game.popupRequest = floorNumber;
    // Tab 0 is the hire or repair view, so item 0 opens tab 1.
    game.selectedItemTab = item + 1;
    game.selectedItemAvailable = panels_->isItemAvailable(item);
    game.selectedItemOwned = panels_->isItemOwned(item);
}

bool Floor::onTouchBegan(const Touch& touch, float offsetY) {
    // The plate hears of the touch before the early returns, so it can be tapped while the menu is
    // not usable.
    damage_->press(touch.location, offsetY);
    if (!touchEnabled) return true;
    if (isHeldOpenByTutorial()) return false;
    drawer_->press(touch.location, offsetY);
    return true;
}

void Floor::onTouchMoved(const Touch& touch, float /*offsetY*/) {
    damage_->drag(touch.location);
    drawer_->drag(touch.location);
}

void Floor::onTouchEnded(const Touch& touch, float /*offsetY*/) {
    // The plate comes first: `setEnableMenu` clears the flag that `updatebtnCallback` checks.
    if (damage_->release(touch.location)) updatebtnCallback();
    // The test is whether the drawer wants a slide at all; the value inside, which may be false,
    // is the direction.
    if (const auto close = drawer_->release(touch.location)) setEnableMenu(*close);
}

void Floor::onTouchCancelled(const Touch& /*touch*/, float /*offsetY*/) {
    damage_->cancel();
    if (const auto close = drawer_->cancel()) setEnableMenu(*close);
}

bool Floor::isHeldOpenByTutorial() const {
    // A shut drawer is not held, so the tutorial's player can still pull it open.
    return isTutorialFloor() && drawer_->isOpen() && Game::getInstance().tutorialStatus == tutorial::kFirstHire;
}

/// Moves the finger on if it was pointing at this floor's way into the shop.
bool Floor::followsTutorialFinger() {
    Game& game = Game::getInstance();
    const bool repairing =
        game.tutorialStatus == tutorial::kFirstRepair && game.tutorialHintStep == tutorial::kPointingAtPlate;
    const bool hiring =
        game.tutorialStatus == tutorial::kFirstHire && game.tutorialHintStep == tutorial::kPointingAtAddButton;
    if (!isTutorialFloor() || !(repairing || hiring)) return false;
    // Once moved on, the step no longer matches, so a second press in the same stage counts as an
    // ordinary one.
    ++game.tutorialHintStep;
    return true;
}

}  // namespace quorvane
