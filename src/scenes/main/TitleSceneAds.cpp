/*
 * Interrupts the game with ads and keeps the counters that decide when a house ad is due. A break
 * becomes a scene of its own, while the break-time dialog is a child of this scene, and its handle
 * doubles as the mark that it is open. The launch ad is asked for in each frame and waits until
 * its conditions hold. setupFwkAds has to run before the first frame, as it loads the launch
 * counter and creates the icon that the loop enables and disables.
 */
#include <limits>
#include <utility>

#include "ads/AdsManager.h"
#include "ads/InterstitialScene.h"
#include "ads/house/UIDialogAdsRestNode.h"
#include "app/AudioManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/LocaleManager.h"
#include "app/SoundNames.h"
#include "app/StoreKeys.h"
#include "app/platform/Links.h"
#include "app/platform/StorePage.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "scenes/main/TitleScene.h"
#include "scenes/main/ZOrder.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr const char* kPromotedPackage = "com.larkmoor.ashspire2";
constexpr int kLaunchesPerHouseAdIcon = 4;

Handle<Button> createHouseAdIcon() {
    auto button = Button::create("adsIcon.png", "adsIcon.png");
    button->setAnchorPoint(anchors::topLeft);

    // The picture hangs from 5 below the button's top edge, centred. Because it is anchored at its
    // top, its position less its height is its foot, where the caption begins.
    const auto picture =
        button->add(Sprite::create(localised("Ads/app_ads00.png")), {button->width() / 2, button->height() - 5});
    picture->setAnchorPoint(anchors::top);
    picture->run(repeatForever(animate(Animation::numbered(localised("Ads/app_ads{:02}.png"), 0, 17, 0.15f))));

    const auto caption =
        Label::create(LocalizedString("TEXT_HOME_ADS_MSG"), Game::getInstance().labelFont, 20, {}, HAlign::center);
    button->add(caption, picture->getPosition() - Vec2(0, picture->height()))->setAnchorPoint(anchors::top);
    return button;
}

}  // namespace

// The ad break.

void TitleScene::fadeToAdBreak(float seconds) {
    // The game may run on behind a rewarded ad, whose end would be taken for the break's and pay nothing.
    if (adBreakShowing || AdsManager::getInstance().isInterrupting()) return;
    Director::getInstance().pushScene(InterstitialScene::create(), seconds);
}

void TitleScene::setInterstitialListener() {
    AdsManager::getInstance().setAdsInterstitialListener(this);
}

void TitleScene::showDelayInter() {
    run(after(1, [] { Game::getInstance().ShowInterstitial(); }));
}

// The break-time dialog.

void TitleScene::showLaunchAd() {
    // Without images the launch is neither counted nor marked as done, so images that arrive later
    // still get their turn.
    if (launchAdDone || AdsManager::getInstance().homeAdImages.empty()) return;
    if (loading || videoRewardShowing || dailyRewardShowing || adsRestDialog || !isTutorialFinished()) return;
    // The first counted launch finds 0 here and shows nothing; the next finds 1 and opens the
    // dialog.
    if (launchTime >= 1) showAdsRestDialog(UIDialogAdsRestNode::kNewApp);
    // At the largest int the counter goes back to 1, not 0, since 0 would pass for a first launch
    // and skip the ad.
    launchTime = launchTime < std::numeric_limits<int>::max() ? launchTime + 1 : 1;
    DataManager::getInstance().saveData(keys::kLaunchTime, launchTime);
    launchAdDone = true;
}

void TitleScene::showAdsRestDialog(int mode) {
    auto& ads = AdsManager::getInstance();
    if (adsRestDialog || ads.homeAdImages.empty()) return;
    ads.hideWebViewAds(kMainWebViewSlot);
    adsRestDialog = add(UIDialogAdsRestNode::create([this] { dialogAdsRestCloseBtnCallback(); }), mainZ::kHouseAd);
    adsRestDialog->setPosition(Game::SCREEN_CENTER);
    adsRestDialog->showPopup(mode);
    if (casinoShowing) ads.hideBanner(/*force=*/true);
}

void TitleScene::dialogAdsRestCloseBtnCallback() {
    if (!adsRestDialog) return;
    playSfx(sfx::kNormalButton);
    // The handle is emptied before the popup hides, so a second tap during the closing stops at
    // the check above.
    std::exchange(adsRestDialog, nullptr)->hidePopup();
    if (casinoShowing) AdsManager::getInstance().showLargestBanner();
}

// The web-view ad, and the house-ad icon that goes with it.

void TitleScene::hideCoveredWebAd() const {
    // This only hides, in each frame in which one of the conditions holds; it does not bring the
    // ad back afterwards.
    if (isDialogOpen() || !isTutorialFinished() || loading) {
        AdsManager::getInstance().hideWebViewAds(kMainWebViewSlot);
    }
}

void TitleScene::setupFwkAds() {
    fwkAdsButton = add(createHouseAdIcon(), {10, Game::SCREEN_SAFE_TOP - 370}, mainZ::kHouseAdIcon);
    fwkAdsButton->addClickEventListener([this] { btnFwkCallBack(); });
    fwkAdsButton->setVisible(false);
    fwkAdsClicked = DataManager::getInstance().loadData(keys::kHouseAdClicked, 0) != 0;
    launchTime = DataManager::getInstance().loadData(keys::kLaunchTime, 0);
}

bool TitleScene::isHouseAdDue() const {
    const Game& game = Game::getInstance();
    // The icon needs the web-view ad beside it and a launch count that divides by 4, such as 4, 8
    // or 12. That count is not launchTime, which advances only in launches with a house ad to
    // show.
    return game.isTutorialFinished() && !fwkAdsClicked &&
           AdsManager::getInstance().isWebViewAdsVisible(kMainWebViewSlot) &&
           game.launchCount % kLaunchesPerHouseAdIcon == 0;
}

void TitleScene::btnFwkCallBack() {
    openStorePage(kPromotedPackage);
    fwkAdsClicked = true;
    DataManager::getInstance().saveData(keys::kHouseAdClicked, true);
}

void TitleScene::moreAppsBtnCallback() {
    playSfx(sfx::kButton);
    openPublishedLink("http://" + LocalizedString("URL_MOREAPP_ANDROID"));
}

}  // namespace quorvane
