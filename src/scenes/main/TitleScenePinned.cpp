#include <vector>

#include "app/Game.h"
#include "battle/LayerManager.h"
#include "battle/boss/BossAI.h"
#include "battle/field/GameNode.h"
#include "battle/shop/PopUpDialogForLayer.h"
#include "engine/ui/Button.h"
#include "scenes/hud/BossHpDisplay.h"
#include "scenes/hud/Header.h"
#include "scenes/hud/SideButtons.h"
#include "scenes/main/TitleScene.h"
#include "scenes/tutorial/TutorialDialog.h"

namespace quorvane {

using namespace engine;

std::vector<Rect> TitleScene::pinnedControlBoxes() const {
    std::vector<Rect> boxes = buttons->shownBoxes();
    if (rankingButton->isVisible()) boxes.push_back(rankingButton->getBoundingBox());
    return boxes;
}

void TitleScene::hideCriesUnderPinned() {
    // A cry for help is read whole or not at all. It waits unseen while it would pass under a control pinned over the
    // field, an open menu, a floating number or the tutorial's pictures, and while a dialog is open, the tutorial's
    // shop included: a dialog's close button and corners would cut the cries beside it.
    std::vector<Rect> boxes = pinnedControlBoxes();
    if (isDialogOpen() || gameNode->layerManager->popup->rootNode->isVisible())
        boxes.push_back({{}, Game::SCREEN_SIZE});
    for (auto&& more :
         {gameNode->layerManager->menuBoxes(), hpDisplay->numberBoxes(), tutorialDialog->pictureBoxes()}) {
        boxes.insert(boxes.end(), more.begin(), more.end());
    }
    gameNode->layerManager->hideCriesMeeting(boxes);
}

void TitleScene::hideHpNumbersUnderPinned() {
    // A pay-out, the hit points under the header, a pinned button and an open menu are read first: the numbers that
    // float from the boss's hit points wait unseen while they would meet one. So is the tutorial's help picture, which
    // hangs just under the copy's frame.
    std::vector<Rect> boxes = pinnedControlBoxes();
    const std::vector<Rect> menus = gameNode->layerManager->menuBoxes();
    boxes.insert(boxes.end(), menus.begin(), menus.end());
    boxes.push_back(header->payOutArea());
    if (hpDisplay->isShown()) boxes.push_back(hpDisplay->frameArea());
    boss().hideNumbersMeeting(boxes);
    boxes.push_back(tutorialDialog->helpArea());
    hpDisplay->hideNumbersMeeting(boxes);
}

}  // namespace quorvane
