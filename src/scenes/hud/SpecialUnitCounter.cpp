/*
 * Keeps a stock that refills one unit at a time and mirrors it in two labels. Stock and countdown
 * live in Game, and changes to the stock made here pass through changeStock, which saves them.
 * startRefill tells the caller when to begin the tick, and countSecond then does one second's
 * work.
 */
#include "scenes/hud/SpecialUnitCounter.h"

#include <fmt/format.h>

#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "engine/text/Label.h"
#include "scenes/main/ZOrder.h"

namespace quorvane {

using namespace engine;

namespace {

bool hasRoom() {
    return Game::getInstance().specialUnits < kMaxSpecialUnits;
}

Handle<Label> makeLabel() {
    auto label = Label::create("", Game::getInstance().boldFont, 26);
    label->setTextColor({46, 54, 57});
    return label;
}

}  // namespace

SpecialUnitCounter::SpecialUnitCounter(Node& scene)
    : specialUnitNode(scene.add(Node::create(), mainZ::kSpecialUnitCounter)),
      specialUnitCountLabel(specialUnitNode->add(makeLabel())),
      specialUnitTimeLabel(specialUnitNode->add(makeLabel())) {
    specialUnitNode->setVisible(false);
    refreshLabels();
}

bool SpecialUnitCounter::startRefill() {
    // The flag is not cleared again in this class, so later calls return false even when the stock
    // has filled and been drawn on since.
    if (specialUnitTimerRunning || !hasRoom()) return false;
    specialUnitTimerRunning = true;
    refreshLabels();
    return true;
}

void SpecialUnitCounter::countSecond() {
    Game& game = Game::getInstance();
    if (hasRoom() && game.specialUnitTimer >= 1) --game.specialUnitTimer;
    if (hasRoom() && game.specialUnitTimer == 0) {
        changeStock(+1);
        // Room is checked again because the unit just added may have been the last that fits.
        if (hasRoom()) {
            game.specialUnitTimer = kSpecialUnitSeconds;
            DataManager::getInstance().saveData(keys::kSpecialUnitTimer, game.specialUnitTimer);
        }
    }
    refreshLabels();
}

bool SpecialUnitCounter::takeUnit() {
    if (Game::getInstance().specialUnits <= 0) return false;
    changeStock(-1);
    refreshLabels();
    return true;
}

// No limits are checked here: countSecond makes sure of room first, and takeUnit of a unit to
// take.
void SpecialUnitCounter::changeStock(int by) {
    DataManager::getInstance().saveData(keys::kSpecialUnits, Game::getInstance().specialUnits += by);
}

void SpecialUnitCounter::refreshLabels() {
    const Game& game = Game::getInstance();
    specialUnitCountLabel->setString(std::to_string(game.specialUnits));
    // 125 seconds read 02:05.
    specialUnitTimeLabel->setString(fmt::format("{:02}:{:02}", game.specialUnitTimer / 60, game.specialUnitTimer % 60));
    specialUnitTimeLabel->setVisible(hasRoom());
}

}  // namespace quorvane
