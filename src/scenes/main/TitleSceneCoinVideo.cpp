/*
 * Carries the coin video from its offer to its payment. Opening the offer stores the sum and
 * builds the reward dialog in advance; playing the video closes the offer, and the ad's end
 * decides whether that dialog opens. The coins are first recorded as owed and are settled when the
 * dialog closes. The cooldown starts at the tap on play and starts afresh once a reward has been
 * earned.
 */
#include <utility>

#include "ads/AdConfig.h"
#include "ads/AdsManager.h"
#include "ads/InterstitialScene.h"
#include "app/AudioManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/LocaleManager.h"
#include "app/SoundNames.h"
#include "app/StoreKeys.h"
#include "app/VideoReward.h"
#include "app/widgets/CommonDialog.h"
#include "engine/action/Actions.h"
#include "engine/base/Clock.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "scenes/dialogs/video/CoinVideoRules.h"
#include "scenes/dialogs/video/VideoOfferDialog.h"
#include "scenes/hud/VideoButton.h"
#include "scenes/main/TitleScene.h"
#include "scenes/main/ZOrder.h"

namespace quorvane {

using namespace engine;

namespace {

/// In whole coins, as the offer stated it.
std::int64_t promisedReward() {
    return DataManager::getInstance().loadCounter(keys::kVideoReward);
}

/// Receiving and closing both pay: the player has watched the video.
void payReward() {
    videoReward::settle(videoReward::Kind::coins);
    Game::getInstance().saveData();
}

void restartCooldown() {
    // The time goes to the ads manager, which the countdown reads, and to the store.
    const std::int64_t now = AdsManager::getInstance().lastClickTime = wallclock::now();
    DataManager::getInstance().saveData(keys::kLastClickTime, now);
}

Handle<Node> createRewardContent(std::function<void()> onReceive) {
    const Game& game = Game::getInstance();
    auto content = Node::create();
    const std::string text = std::to_string(promisedReward()) + LocalizedString("TEXT_VIDEO_REWARD_2");
    content->add(Label::create(text, game.labelFont, 28), {0, 50})->setAnchorPoint(anchors::bottom);

    const auto receive = MenuItemImage::create(localised("UI/btn_receive_off1.png"),
                                               localised("UI/btn_receive_on1.png"), std::move(onReceive));
    receive->setAnchorPoint(anchors::top);
    content->add(Menu::create({receive}));
    return content;
}

}  // namespace

// The offer.

void TitleScene::setupMovieBtn() {
    videoButton = std::make_unique<VideoButton>(*this);
}

bool TitleScene::isVideoOffered() {
    const auto& ads = AdsManager::getInstance();
    const std::int64_t secondsLeft = coinVideo::kCooldownSeconds - (wallclock::now() - ads.lastClickTime);
    videoButton->setSecondsLeft(secondsLeft);
    // Zero is still too early: a last click exactly kCooldownSeconds ago leaves 0 and no offer,
    // and a second later -1 allows it. Either of the two ad sources will do.
    return secondsLeft < 0 && isTutorialFinished() &&
           (ads.isVideoReady() || ads.isInterstitialAdfurikunReady(adConfig::kDefault));
}

void TitleScene::setupVideoDialog() {
    const std::int64_t coins = coinVideo::reward(Game::getInstance().battlePower, Game::getInstance().morale);
    // The sum must be stored before setupRewardDialog runs, because the reward's text is read back
    // from the store.
    DataManager::getInstance().saveData(keys::kVideoReward, coins);
    videoDialogShowing = true;
    videoDialog_ = std::make_unique<VideoOfferDialog>(*this, coins);
    setupRewardDialog();
}

void TitleScene::btnPlayMovieCallBack() {
    // A tap while the offer shrinks away would otherwise start a second ad.
    if (!videoDialog_ || videoDialog_->isClosing()) return;
    playRewardedAd();
    videoButton->hide();
    restartCooldown();
    hideVideoDialog();
    logWatched("movMoney");
}

void TitleScene::hideVideoDialog() {
    if (!videoDialog_) return;
    videoDialog_->scaleOut([this] {
        // The flag stays up until the animation has ended, so the scene counts as busy and no
        // login bonus opens over the shrinking offer.
        videoDialogShowing = false;
        videoDialog_.reset();
    });
}

// The reward. The ad break's interstitial ends here too, and pays nothing.

void TitleScene::onAdsVideoClosed() {
    endAd();
    // The mark is taken down whichever way the ad ends, so a reward from one ad cannot pay for the
    // next.
    const bool earned = std::exchange(videoRewardEarned, false);
    if (adBreakShowing) {
        InterstitialScene::RunMainMenu();
    } else if (earned) {
        // The debt is recorded before the dialog opens, and closing the dialog settles it.
        videoReward::owe(videoReward::Kind::coins);
        restartCooldown();
        showRewardDialog();
    }
}

void TitleScene::setupRewardDialog() {
    // The scene holds the old dialog's root as a child, so replacing the dialog alone would leave
    // that root on the screen.
    if (rewardDialog_) rewardDialog_->root->removeFromParent();
    rewardDialog_ = std::make_unique<CommonDialog>();
    add(rewardDialog_->root, mainZ::kVideoReward);
    rewardDialog_->setContent(createRewardContent([this] { btnRewardCallBack(); }));
    rewardDialog_->setCloseCallBack(call([this] { rewardCloseCallBack(); }));
    // Payment hangs on the closing, not on the button, which is why the receive button only has to
    // hide the dialog.
    rewardDialog_->setClosingCallBack(payReward);
}

void TitleScene::showRewardDialog() {
    // The dialog exists only once an offer has been opened; without it nothing is shown and the
    // debt stays recorded.
    if (!rewardDialog_) return;
    videoRewardShowing = true;
    rewardDialog_->showWithOutRemove();
}

void TitleScene::btnRewardCallBack() {
    // The button can still be tapped while the dialog shrinks away.
    if (rewardDialog_->isClosed()) return;
    playSfx(sfx::kDialogReward);
    rewardDialog_->hideWithOutRemove();
}

}  // namespace quorvane
