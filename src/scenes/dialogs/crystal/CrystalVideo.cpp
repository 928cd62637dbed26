/*
 * Offers a video for crystals and pays for it once it has been watched. `updateVideoTime` runs the
 * countdown and enables the button; the ad callbacks then note the reward, and on closing
 * `grantReward` restarts the wait and records the crystals as owed. They are paid by
 * `payCrystals`, either when the reward dialog closes or directly if the crystal dialog has gone
 * meanwhile. The ad callbacks can come while the dialog is closed, so widgets are touched only
 * behind a check of `open_`.
 */
#include <fmt/format.h>

#include <utility>

#include "ads/AdsManager.h"
#include "app/AudioManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/LocaleManager.h"
#include "app/SoundNames.h"
#include "app/StoreKeys.h"
#include "app/VideoReward.h"
#include "app/widgets/DialogParts.h"
#include "engine/base/Clock.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "scenes/dialogs/crystal/CrystalDialog.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kRewardDialogZ = 10000;
constexpr int kVideoCooldownSeconds = 240;

/// Negative once the next video may be watched.
std::int64_t secondsToWait() {
    // With the last video at 1000, the result is 240 at 1000, 0 at 1240 and -1 at 1241. Zero still
    // counts as waiting, for the button and the countdown alike.
    return AdsManager::getInstance().lastMovieTime + kVideoCooldownSeconds - wallclock::now();
}

void payCrystals() {
    videoReward::settle(videoReward::Kind::crystals);
    Game::getInstance().saveData();
}

}  // namespace

void CrystalDialog::addVideoOffer() {
    const auto button = dialog::button(
        {widgets_.panel->width() / 2 + 140, 100}, [this] { btnVideoCallBack(); },
        localised("UI/Crystal/btn_crystal_ad_movie_off.png"), localised("UI/Crystal/btn_crystal_ad_movie_on.png"));
    button->setAnchorPoint(anchors::bottom);
    // Starts out disabled; the next `updateVideoTime` decides whether it can be used.
    setUsable(*button, false);
    widgets_.videoButton = widgets_.buttons->add(button);
    // The button is anchored at its bottom, so this puts the text's centre a quarter of the
    // button's height below its lower edge.
    widgets_.countdown =
        addLabel(*widgets_.panel, "", 24, button->getPosition() + Vec2{0, -button->height() / 4}, anchors::center);
}

void CrystalDialog::setupRewardDialog() {
    const auto content = Node::create();
    addLabel(*content, LocalizedString("TEXT_CRYSTAL_DIALOG_CRYSTAL_GET"), 28, {0, 50}, anchors::bottom);
    const auto receive = dialog::button(
        {}, [this] { btnRewardCallBack(); }, localised("UI/btn_receive_off.png"), localised("UI/btn_receive_on.png"));
    receive->setAnchorPoint(anchors::top);
    content->add(Menu::create({receive}));
    receive->add(Sprite::create("UI/crystal_s.png"), {60, 64});
    const auto amount =
        addLabel(*receive, fmt::format("x {}", videoReward::kCrystalsPerVideo), 24, {80, 64}, anchors::left);
    amount->setTextColor(colors::black);
    amount->enableBold();

    rewardDialog_.init();
    rewardDialog_.setContent(content);
    // Receiving and closing both pay: the player has watched the video.
    rewardDialog_.setClosingCallBack([this] {
        payCrystals();
        // The balance on display is refreshed only if its labels still exist.
        if (open_) updateDialog();
    });
    root->add(rewardDialog_.root, kRewardDialogZ);
}

void CrystalDialog::updateVideoTime() {
    if (!open_) return;
    const std::int64_t left = secondsToWait();
    // The text is rebuilt only when the second changes, not on every frame. `countdownShown` is
    // empty after `setup`, so the first frame writes too; 125 seconds give "2:05".
    if (left >= 0 && std::exchange(widgets_.countdownShown, left) != left)
        widgets_.countdown->setString(fmt::format("{}:{:02}", left / 60, left % 60));
    widgets_.countdown->setVisible(left >= 0);
    checkAdsVideo();
}

void CrystalDialog::checkAdsVideo() {
    if (!open_) return;
    const AdsManager& ads = AdsManager::getInstance();
    setUsable(*widgets_.videoButton, secondsToWait() < 0 && (ads.isVideoReady() || ads.isInterstitialReady()));
}

void CrystalDialog::btnVideoCallBack() {
    playRewardedAd();
    // Stays off while the video plays, unless a new one is reported ready; `checkAdsVideo` decides
    // anew when it closes.
    setUsable(*widgets_.videoButton, false);
    logWatched("movCrystal");
}

void CrystalDialog::onAdsVideoReady() {
    if (open_ && secondsToWait() < 0) setUsable(*widgets_.videoButton, true);
}

void CrystalDialog::onAdsVideoClosed() {
    endAd();
    // Taking the flag and clearing it in one step ties one reward to one video. A video closed
    // before its reward came finds false and pays nothing.
    if (std::exchange(rewardEarned_, false)) grantReward();
    checkAdsVideo();
}

void CrystalDialog::grantReward() {
    const std::int64_t now = wallclock::now();
    // Set before `onAdsVideoClosed` goes on to `checkAdsVideo`, which therefore finds the full
    // wait and leaves the button off.
    AdsManager::getInstance().lastMovieTime = now;
    DataManager::getInstance().saveData(keys::kLastMovieTime, static_cast<int>(now));
    videoReward::owe(videoReward::Kind::crystals);
    // A video that was slow to start may outlast the dialog, and has been watched all the same.
    if (open_) {
        showRewardDialog();
    } else {
        payCrystals();
    }
}

void CrystalDialog::btnRewardCallBack() {
    // Ignores a tap on a dialog that has already closed. The payment is not made here but in the
    // closing callback.
    if (rewardDialog_.isClosed()) return;
    playSfx(sfx::kDialogReward);
    rewardDialog_.hideWithOutRemove();
}

}  // namespace quorvane
