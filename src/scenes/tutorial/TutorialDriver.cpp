/*
 * Runs on each update with the current status: it moves the finger, opens a page that is due, and
 * holds the input lock. Pages that continue a dialog are left to the dialog's own taps.
 */
#include "scenes/tutorial/TutorialDriver.h"

#include "app/Game.h"
#include "app/Tutorial.h"
#include "battle/LayerManager.h"
#include "battle/field/GameNode.h"
#include "scenes/tutorial/TutorialDialog.h"
#include "scenes/tutorial/TutorialScript.h"

namespace quorvane {

using namespace tutorial;

TutorialDriver::TutorialDriver(engine::Node& scene, TutorialDialog& dialog, GameNode& field)
    : dialog_(dialog), field_(field), finger_(scene) {}

void TutorialDriver::update(int status) {
    finger_.update(status);

    const Page* page = findPage(status);
    // `shown` keeps an open page from being opened again at the next update, and holds a new one
    // back until the last has faded out.
    if (page && page->entrance == Entrance::opening && !dialog_.shown) openPage(status);

    // Set again at each update, so the lock holds through these two statuses even if something
    // else releases it.
    if (status == kFirstBattle || status == kFirstFireball) Game::getInstance().inputLocked = true;
    if (status == kFirstBattle && !tutorialTopDone) {
        field_.moveToTop();
        tutorialTopDone = true;
    }
}

void TutorialDriver::openPage(int status) {
    if (status == kKillChance) field_.moveToBottom();
    if (status == kRepaired) field_.layerManager->tutorialAttackScheduled = false;
    dialog_.show(status);
    Game::getInstance().inputLocked = true;
}

}  // namespace quorvane
