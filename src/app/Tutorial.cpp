/*
 * Moves the tutorial's status in memory and in the store together, while the pointing finger is
 * changed in memory only.
 */
#include "app/Tutorial.h"

#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"

namespace quorvane::tutorial {

void advanceTo(int status) {
    Game::getInstance().tutorialStatus = status;
    DataManager::getInstance().saveData(keys::kTutorialStatus, status);
}

void dismissHint() {
    Game& game = Game::getInstance();
    game.tutorialHintStep = kHintDone;
    game.tutorialArrowShown = false;
}

}  // namespace quorvane::tutorial
