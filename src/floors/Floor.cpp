/*
 * Ties one floor's walls, bases, job panels, drawer and damage display to the state held in
 * `Game`. `init` must come first, since the other methods use the parts it builds. After that,
 * `buildForward` catches up with new units and repairs, `disableCategory` takes the floor out of
 * action, and `getAttackBySecond` refreshes the panels as well as returning the attack.
 */
#include "floors/Floor.h"

#include "app/AudioManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/SoundNames.h"
#include "app/StoreKeys.h"
#include "engine/scene/Sprite.h"
#include "floors/Depth.h"
#include "floors/Tower.h"

namespace quorvane {

using namespace engine;

void Floor::init(Node& battleNode, int number) {
    floorNumber = number;
    rootNode = battleNode.add(Node::create());
    const auto effects = rootNode->add(Node::create());
    // The order matters: the menu and the bases take their height from the walls, and the damage
    // display takes its own from the menu's tab.
    walls_.emplace(*rootNode, number);
    buildMenu(battleNode);
    bases_.emplace(battleNode, number, walls_->y());
    // The tab's lower edge is 75 above the walls' y; this is the same edge one floor height
    // further up.
    const float tabAbove = menuTab->getPositionY() - menuTab->height() / 2 + tower::kFloorHeight;
    damage_.emplace(effects, menuTab->getPositionY() + 50, tabAbove);

    if (units() >= 1) panels_->showHired();
    panels_->showLevel(units());
    if (!Game::getInstance().categoryDisabled[number]) bases_->show(units(), false);
}

void Floor::buildMenu(Node& battleNode) {
    const auto slider = battleNode.add(Node::create(), fieldZ::kJobMenu);
    // The callbacks hold this floor's address, so it must not be moved or copied once they are
    // set.
    const JobPanels::Buttons buttons{[this] { updatebtnCallback(); }, [this](int item) { itemBtnCallback(item); }};
    panels_.emplace(*slider, floorNumber, walls_->y() + 145, buttons);

    menuTab = battleNode.add(Drawer::createTab(), fieldZ::kJobMenuTab);
    menuTab->setPositionY(walls_->y() + 75 + menuTab->height() / 2);
    menuTab->setVisible(false);
    drawer_.emplace(slider, panels_->background(), menuTab);
}

void Floor::setVisableByEnableLevel(int floorsOpen) {
    rootNode->setVisible(floorsOpen >= floorNumber);
    // With three floors open, floor 3 is visible but has no tab yet, while floor 2 has both.
    menuTab->setVisible(floorsOpen > floorNumber && !damaged);
}

void Floor::enableBtnByLv(int floorsOpen) {
    if (floorsOpen > floorNumber) menuTab->setVisible(true);
}

void Floor::changeForwardByZ() {
    const int openFloors = Game::getInstance().enabledFloors;
    // The depths depend on the number of open floors, so nothing is sorted again until that
    // changes.
    if (openFloors == sortedForFloors_) return;
    sortedForFloors_ = openFloors;
    bases_->sortByDepth(openFloors);
    rootNode->setZOrder(fieldZ::standingAt(walls_->y(), openFloors));
}

std::int64_t Floor::getAttackBySecond() {
    const Game& game = Game::getInstance();
    Troops troops{game.jobLevel[floorNumber]};
    for (int item = 0; item < kItemsPerFloor; ++item) {
        troops.items[item] = game.itemUnlocked[Game::itemIndex(floorNumber, item)];
    }

    // The attack and the panels are worked out again only when the units or the unlocked items
    // differ from those last shown.
    if (troops != shownTroops_) {
        shownTroops_ = troops;
        attack_ = floorRules::attackPerSecond(floorNumber, troops.units, troops.items);
        panels_->showItems(troops.units, troops.items);
        panels_->showAttack(attack_);
    }
    // The stored attack outlives the damage, so a repaired floor has its value back at once.
    return damaged ? 0 : attack_;
}

std::string Floor::getStringByScore(std::int64_t value) {
    return Game::getStringByComment(value);
}

void Floor::disableCategory(bool withSound) {
    updateDamage();
    Game& game = Game::getInstance();
    if (damaged || !game.categoryDisabled[floorNumber]) return;

    // The cost must be worked out before `damaged` is set, because from then on the attack reads
    // as 0.
    game.repairCost[floorNumber] = floorRules::repairCost(floorNumber, getAttackBySecond(), game.coins);
    DataManager::getInstance().saveData(keys::repairCost(floorNumber), game.repairCost[floorNumber]);
    damaged = true;
    bases_->hideAll();
    damage_->show(withSound);
}

void Floor::updateDamage() {
    if (!damaged) return;
    if (drawer_->isOpen()) setEnableMenu(true);
    menuTab->setVisible(false);
}

void Floor::isBuild() {
    if (units() < 1 || !panels_->showsIntro()) return;
    setEnableMenu(true);
    panels_->showHired();
}

void Floor::buildForward() {
    // Damage ends first, so that the bases of a repaired floor come back in this same call.
    if (damaged && !Game::getInstance().categoryDisabled[floorNumber]) endDamage();
    walls_->buildIfDue();
    if (!damaged) bases_->show(units(), true);
    panels_->showLevel(units());
}

void Floor::endDamage() {
    if (floorNumber == 1) playSfx(sfx::kBaseRecoveryB);
    damage_->clear();
    damaged = false;
    // The flag in `Game` is already clear when `buildForward` gets here, so only the saved copy is
    // written.
    DataManager::getInstance().saveData(keys::categoryDisabled(floorNumber), false);
    menuTab->setVisible(true);
}

int Floor::units() const {
    return Game::getInstance().jobLevel[floorNumber];
}

}  // namespace quorvane
