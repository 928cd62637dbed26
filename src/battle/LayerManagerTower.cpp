/*
 * Treats the footer and the floors as one tower: it sums their attack and their bases, passes
 * settings and touches on to them, and gathers the boxes they cover on the screen. Results go to
 * Game::battlePower, which the timers turn into damage and income, and to the floor births, which
 * use getTotalForwardAdded, getCategory and getLayerPoint in that order. Touches go to the boss
 * first, who can keep their start from the rest.
 */
#include <algorithm>
#include <utility>

#include "app/Game.h"
#include "battle/LayerManager.h"
#include "battle/boss/BossAI.h"
#include "battle/footer/MainLayer.h"
#include "battle/shop/PopUpDialogForLayer.h"
#include "battle/special/SpecialUnitManager.h"
#include "engine/base/Saturate.h"

namespace quorvane {

using namespace engine;

void LayerManager::getScore() {
    std::int64_t power = mainLayer->getAttackBySecond();
    // Saturates, so a huge tower stays at the limit and does not wrap round to a negative power.
    for (Floor& floor : floors_) power = saturatingAdd(power, floor.getAttackBySecond());
    // A sum of zero is not taken over, so the power already in the game stays in force.
    if (power != 0) Game::getInstance().battlePower = power;
}

void LayerManager::enableCatByLv() {
    const int floorsOpen = Game::getInstance().enabledFloors;
    // A count beyond the last floor changes nothing and leaves the floors as they were.
    if (floorsOpen > kFloorCount) return;
    for (Floor& floor : floors_) floor.setVisableByEnableLevel(floorsOpen);
    level10.setVisableByEnableLevel(floorsOpen);
}

void LayerManager::disableCategoryByLayer(bool withSound) {
    // Reading the hit also clears it, so the shop is closed once per hit and can be opened again
    // while the floor is still damaged.
    const bool justHit = std::exchange(boss->floorHitPending, false);
    if (justHit && std::ranges::count(Game::getInstance().categoryDisabled, true) > 0) popup->hide();
    for (Floor& floor : floors_) floor.disableCategory(withSound);
}

void LayerManager::updateLayerInfo() {
    for (Floor& floor : floors_) floor.isBuild();
    for (Floor& floor : floors_) floor.buildForward();
    level10.buildForward();
}

int LayerManager::getTotalForwardAdded() const {
    int bases = 0;
    for (const Floor& floor : floors_) bases += floor.getEnableForward();
    return bases;
}

int LayerManager::getCategory(int base) const {
    // Walks up the floors, taking off each one's bases until the number is used up. With 3, 0 and
    // 2 bases, base 3 ends on floor 1, while base 4 passes the empty floor 2 and ends on floor 3.
    // A base of 0 gives 0, and one beyond the total gives the last floor.
    int number = 0;
    while (base >= 1 && number < tower::kJobCount) base -= floors_[number++].getEnableForward();
    return number;
}

Vec2 LayerManager::getLayerPoint(int floor) const {
    // The footer's 0 and numbers above the last job floor give the zero point, so the array is not
    // read outside its bounds.
    return floor >= 1 && floor <= tower::kJobCount ? floors_[floor - 1].getCharCreatePoint() : Vec2();
}

void LayerManager::setTouchEnable(bool enabled) {
    mainLayer->setTouchEnable(enabled);
    for (Floor& floor : floors_) floor.setTouchEnable(enabled);
    level10.setTouchEnable(enabled);
}

void LayerManager::setLayerMenuEnabled(bool close) {
    mainLayer->setEnableMenu(close);
    for (Floor& floor : floors_) floor.setEnableMenu(close);
}

std::vector<std::optional<Rect>> LayerManager::openMenuBoxes() const {
    // The summon panel takes index 0, so floor n's box is found at index n.
    std::vector<std::optional<Rect>> boxes{mainLayer->drawer().openBox()};
    for (const Floor& floor : floors_) boxes.push_back(floor.drawer().openBox());
    return boxes;
}

void LayerManager::collectMenuBoxes(std::vector<Rect>& boxes, bool fieldStill) const {
    const auto collect = [&](const Drawer& drawer) {
        if (!fieldStill || !drawer.isAtRestShut()) boxes.push_back(drawer.coverBox());
    };
    collect(mainLayer->drawer());
    for (const Floor& floor : floors_) collect(floor.drawer());
}

void LayerManager::collectDamagePlates(std::vector<Rect>& boxes) const {
    // An empty box means that there is no plate to tap.
    for (const Floor& floor : floors_)
        if (const Rect plate = floor.damagePlateBox(); !plate.empty()) boxes.push_back(plate);
}

void LayerManager::hideCriesMeeting(const std::vector<Rect>& screenBoxes) {
    for (Floor& floor : floors_) floor.hideCriesMeeting(screenBoxes);
}

bool LayerManager::onTouchBegan(const Touch& touch, float offsetY) {
    // A tap on the boss for the special unit does not use up the touch: the damage is dealt, and
    // the same touch goes on to the checks below.
    if (boss->onTouchBossForSpecialUnit(touch, offsetY) && specialUnitManager->clickBoss()) {
        boss->getAttackByUnit(specialUnitManager->getSpUnitAttackScore());
    }
    // A touch that the boss takes does not reach the footer or the floors, so nothing behind is
    // pressed with it.
    if (boss->onTouchBegan(touch, offsetY)) return true;

    mainLayer->onTouchBegan(touch, offsetY);
    for (Floor& floor : floors_) floor.onTouchBegan(touch, offsetY);
    // The answer is true whether or not anything was hit, so callers cannot tell from it that a
    // touch met something.
    return true;
}

void LayerManager::onTouchMoved(const Touch& touch, float offsetY) {
    // Moves, ends and cancels go to everyone, so the footer and the floors can receive them for a
    // touch whose start the boss kept.
    boss->onTouchMoved(touch, offsetY);
    mainLayer->onTouchMoved(touch, offsetY);
    for (Floor& floor : floors_) floor.onTouchMoved(touch, offsetY);
}

void LayerManager::onTouchEnded(const Touch& touch, float offsetY) {
    boss->onTouchEnded(touch, offsetY);
    mainLayer->onTouchEnded(touch, offsetY);
    for (Floor& floor : floors_) floor.onTouchEnded(touch, offsetY);
}

void LayerManager::onTouchCancelled(const Touch& touch, float offsetY) {
    boss->onTouchCancelled(touch, offsetY);
    mainLayer->onTouchCancelled(touch, offsetY);
    for (Floor& floor : floors_) floor.onTouchCancelled(touch, offsetY);
}

}  // namespace quorvane
