#include <algorithm>
#include <vector>

#include "app/AchManager.h"
#include "app/Game.h"
#include "battle/LayerManager.h"
#include "battle/boss/BossAI.h"
#include "battle/field/GameNode.h"
#include "battle/shop/PopUpDialogForLayer.h"
#include "battle/special/SpecialUnitManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "scenes/hud/BossHpDisplay.h"
#include "scenes/hud/Header.h"
#include "scenes/hud/SideButtons.h"
#include "scenes/hud/VideoButton.h"
#include "scenes/main/SummonStage.h"
#include "scenes/main/TitleScene.h"
#include "scenes/tutorial/TutorialDialog.h"

namespace quorvane {

using namespace engine;
using Part = ScreenPicture::Part;

namespace {

/// How far the field must be from its foot for the arrow that leads there to appear.
constexpr float kFarFromBottom = 500;

/// Everything pinned over the field that a player taps.
constexpr ScreenPicture::Parts kControls{Part::record,       Part::screenshot,  Part::sound,     Part::newSticker,
                                         Part::shareSticker, Part::arrowUp,     Part::arrowDown, Part::warning,
                                         Part::ranks,        Part::videoButton, Part::houseAd};

}  // namespace

void TitleScene::takePicture() {
    ScreenPicture& picture = picture_;
    picture.clear();
    picture.add(Part::header, header->bounds());
    picture.add(Part::hitPointsCopy, hpDisplay->frameArea(), hpDisplay->isShown());
    picture.add(Part::bossFrame, boss().hpFrameArea());
    picture.add(Part::tutorialHelp, tutorialDialog->helpArea());
    picture.add(Part::payOut, header->payOutArea());

    const bool fieldInView = isFieldInView();
    const bool specialUnitOut = gameNode->layerManager->specialUnitManager->checkUsingSpUnit();
    buttons->addTo(picture, {.arrowUp = fieldInView && isScrolledAwayFromTop(),
                             .arrowDown = fieldInView && gameNode->GetOffsetY() < -kFarFromBottom && !specialUnitOut,
                             .newAchievement = AchManager::getInstance().isAnyNewAch(),
                             .shareBonus = isShareBonusDue()});
    // The ranking and video buttons make way for the casino too.
    picture.add(Part::ranks, rankingButton->screenBox(), isTutorialFinished() && !casinoShowing);
    picture.add(Part::videoButton, videoButton->box(), isVideoOffered() && !casinoShowing);
    picture.add(Part::houseAd, fwkAdsButton->screenBox(), isHouseAdDue());

    const auto addEach = [&](Part part, auto&& gather) {
        boxes_.clear();
        gather(boxes_);
        for (const Rect& box : boxes_) picture.add(part, box);
    };
    // A shake moves the field in from the edges, and the menus shut beyond the right one with it.
    const bool fieldStill = Game::getInstance().screenShakeTime <= 0;
    addEach(Part::menu, [&](auto& boxes) { gameNode->layerManager->collectMenuBoxes(boxes, fieldStill); });
    addEach(Part::plate, [this](auto& boxes) { gameNode->layerManager->collectDamagePlates(boxes); });
    addEach(Part::dragonTitle, [this](auto& boxes) { summonStage_->collectTitles(boxes); });
    addEach(Part::tutorialPicture, [this](auto& boxes) { boxes = tutorialDialog->pictureBoxes(); });
    // The tutorial's shop counts as a dialog.
    picture.add(Part::dialog, {{}, Game::SCREEN_SIZE},
                isDialogOpen() || gameNode->layerManager->popup->rootNode->isVisible());
    picture.resolve();
}

void TitleScene::followPicture() {
    buttons->follow(picture_);
    rankingButton->setVisible(picture_.shows(Part::ranks));
    if (picture_.shows(Part::videoButton)) {
        videoButton->show();
    } else {
        videoButton->hide();
    }
    fwkAdsButton->setVisible(picture_.shows(Part::houseAd));
    gameNode->keepOpeningMenusBelow(pinnedFoot());
    keepCasinoSignClear();
    hideHpNumbersUnderPinned();
    hideCriesUnderPinned();
}

float TitleScene::pinnedFoot() const {
    // The header's copy of the frame is counted where it waits, hidden, as well: the field that moves to show a menu
    // may bring it out.
    float foot = picture_.box(Part::header).bottom();
    for (const Part part : {Part::hitPointsCopy, Part::bossFrame, Part::warning})
        if (const Rect frame = picture_.box(part); !frame.empty()) foot = std::min(foot, frame.bottom());
    return foot;
}

void TitleScene::keepCasinoSignClear() {
    // The boss's hit points are read, and the sign would only show cut under the header's band; the copy of the frame
    // is counted where it waits, hidden, as well. A pay-out and the warning are read first, and last no longer than a
    // moment, so the sign keeps no memory of them.
    const Rect sign = gameNode->casinoSignBox();
    const Rect band = picture_.box(Part::header);
    const Rect aboveBand(0, band.bottom(), Game::SCREEN_SIZE.width, Game::SCREEN_SIZE.height);
    const auto meets = [&sign](const Rect& box) { return !box.empty() && !sign.intersection(box).empty(); };
    const bool aside = gameNode->keepCasinoSignAside(meets(picture_.box(Part::bossFrame)) ||
                                                     meets(picture_.box(Part::hitPointsCopy)) || meets(aboveBand));
    const bool underOthers = meets(picture_.box(Part::warning)) || meets(picture_.box(Part::payOut));
    gameNode->casinoButton->setVisible(isTutorialFinished() && Game::getInstance().casinoCooldown <= 0 && !aside &&
                                       !underOthers);
}

void TitleScene::hideHpNumbersUnderPinned() {
    // A pay-out, the hit points under the header, a pinned control and an open menu are read first: the numbers that
    // float from the boss's hit points wait unseen while they would meet one. So is the tutorial's help picture, which
    // hangs just under the copy's frame.
    boxes_.clear();
    picture_.collect(kControls, boxes_);
    picture_.collect({Part::menu, Part::payOut, Part::hitPointsCopy}, boxes_);
    boss().hideNumbersMeeting(boxes_);
    picture_.collect({Part::tutorialHelp}, boxes_);
    hpDisplay->hideNumbersMeeting(boxes_);
}

void TitleScene::hideCriesUnderPinned() {
    // A cry for help is read whole or not at all. It waits unseen while it would pass under a control pinned over the
    // field, an open menu, a floating number or the tutorial's pictures, and while a dialog is open, the tutorial's
    // shop included: a dialog's close button and corners would cut the cries beside it. The numbers are taken as
    // they show once they have waited themselves.
    boxes_.clear();
    picture_.collect(kControls, boxes_);
    picture_.collect({Part::menu, Part::tutorialPicture, Part::dialog}, boxes_);
    const std::vector<Rect> numbers = hpDisplay->numberBoxes();
    boxes_.insert(boxes_.end(), numbers.begin(), numbers.end());
    gameNode->layerManager->hideCriesMeeting(boxes_);
}

}  // namespace quorvane
