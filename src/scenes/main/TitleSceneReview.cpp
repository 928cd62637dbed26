/*
 * Runs two separate prompts for a review. The review dialog is built afresh at each showing and
 * destroyed on closing, while the rating panel is created once and then shown and hidden. The
 * panel's show and cancel calls therefore need initAppiraterDialog to have run.
 */
#include "ads/AdsManager.h"
#include "app/AudioManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/SoundNames.h"
#include "app/StoreKeys.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "scenes/dialogs/ModalDialog.h"
#include "scenes/dialogs/RateUsPanel.h"
#include "scenes/main/TitleScene.h"
#include "scenes/main/ZOrder.h"

namespace quorvane {

using namespace engine;

void TitleScene::showReviewDialog() {
    AdsManager::getInstance().hideBanner(banner::kRectangle);
    reviewShowing = true;
    reviewDialog_ = std::make_unique<ModalDialog>(*this, mainZ::kReview, "UI/Review/dialog.png",
                                                  [this] { btnReviewCloseCallBack(); });
    Node& frame = reviewDialog_->frame();
    const std::string folder = localised("UI/Review/");

    // The picture hangs 20 below the frame's top and the button stands 30 above its bottom, so
    // both margins hold whatever the height of the localised pictures.
    frame.add(Sprite::create(folder + "review_img.png"), {frame.width() / 2, frame.height() - 20})
        ->setAnchorPoint(anchors::top);
    const auto button = Button::create(folder + "btn_review_off.png", folder + "btn_review_on.png");
    button->setAnchorPoint(anchors::bottom);
    button->addClickEventListener([this] { btnReviewCallBlack(); });
    frame.add(button, {frame.width() / 2, 30});
    reviewDialog_->scaleIn();
}

// Asks for the review, then leaves by the close button's path, so both ways out share one sound
// and one clean-up.
void TitleScene::btnReviewCallBlack() {
    Game::getInstance().review();
    btnReviewCloseCallBack();
}

void TitleScene::btnReviewCloseCallBack() {
    playSfx(sfx::kNormalButton);
    hideReviewDialog();
}

// Does no harm when no dialog is open, since resetting an empty pointer does nothing.
void TitleScene::hideReviewDialog() {
    reviewDialog_.reset();
    reviewShowing = false;
}

void TitleScene::initAppiraterDialog() {
    rateUs_ = std::make_unique<RateUsPanel>(*this);
}

void TitleScene::showAppiraterDialog() {
    rateUs_->show();
}

void TitleScene::rateItBtnCallback() {
    playSfx(sfx::kNormalButton);
    // The flag reads as false until something has been saved under its key. Once it is stored as
    // true, a tap only makes the sound.
    if (!DataManager::getInstance().loadData(keys::kRateItFinished, false)) Game::getInstance().review();
}

void TitleScene::cancelRateBtnCallback() {
    playSfx(sfx::kCloseButton);
    rateUs_->hide();
}

}  // namespace quorvane
