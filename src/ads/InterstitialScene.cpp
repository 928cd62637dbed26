/*
 * Shows an animated picture for three seconds and then asks the platform for an interstitial.
 * `init` hides the strip banner and the main web-view slot, builds the stage and schedules
 * `showInterstitial`. That leaves at once when no ad is ready; otherwise it starts a second timer,
 * which ends the break if the ad has not started in time. Both exits go through `RunMainMenu`,
 * which lowers `adBreakShowing`, brings the strip back and pops the scene.
 */
#include "ads/InterstitialScene.h"

#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "app/Game.h"
#include "app/MainScreen.h"
#include "engine/action/Actions.h"
#include "engine/render/Picture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kSecondsBeforeAd = 3;
/// How long the platform has to start the ad.
constexpr float kPatienceSeconds = 10;
constexpr int kFigureZ = 1, kFrontFigureZ = 3, kFrontCaptionZ = 10000;
/// The middle of the backdrop, which every screen shows; the rest fills wider and taller ones.
constexpr Size kStageSize{640, 1136};

/// Swaps between the pictures "cm/NAME_01.png" and "cm/NAME_02.png" for ever.
Handle<Sprite> createFigure(std::string_view name, int firstFrame = 1, float frameTime = 0.5f) {
    const auto frame = [name](int number) { return Picture::load(fmt::format("cm/{}_0{}.png", name, number)); };
    auto figure = Sprite::create(frame(firstFrame));
    // With frames numbered 1 and 2, `3 - firstFrame` is the other one: 1 gives 2, and 2 gives 1.
    // Two figures created with different first frames therefore move in opposite phase.
    figure->run(repeatForever(animate({{frame(firstFrame), frame(3 - firstFrame)}, frameTime})));
    return figure;
}

void addCompanions(Node& priest) {
    const Vec2 beside{64, priest.height() / 2 - 30};
    const auto left = createFigure("bunny_3"), right = createFigure("bunny_3", 2);
    priest.add(left, beside - Vec2(left->width(), 0), kFigureZ);
    priest.add(right, beside + Vec2(right->width(), 0), kFigureZ);
    priest.add(createFigure("bunny_1"), left->getPosition() - Vec2(300, 0), kFrontFigureZ);
}

// `showInterstitial` clears `interstitialStarted` just before its request, so if it is set here,
// the ad began within the patience time and the break must stay up.
void giveUpOnSilentPlatform() {
    auto& ads = AdsManager::getInstance();
    if (ads.interstitialStarted) return;
    ads.interstitialShowing = false;
    InterstitialScene::RunMainMenu();
}

}  // namespace

Handle<InterstitialScene> InterstitialScene::create() {
    auto scene = std::make_shared<InterstitialScene>();
    scene->init();
    return scene;
}

void InterstitialScene::init() {
    auto& ads = AdsManager::getInstance();
    ads.hideBanner(banner::kStrip);
    ads.hideWebViewAds(kMainWebViewSlot);
    addPicture();
    if (auto* mainScreen = MainScreen::getInstance()) mainScreen->adBreakShowing = true;
    scheduleOnce("ad", kSecondsBeforeAd, [this] { showInterstitial(); });
}

void InterstitialScene::addPicture() {
    add(Sprite::create("cm/bg.png"), Game::SCREEN_CENTER);
    // The node's origin is the lower left corner of a 640 by 1136 area centred on the screen, so
    // its children use stage coordinates at any screen size. The first caption, for instance,
    // lands on {340, 808}.
    const auto stage = add(Node::create(), Game::SCREEN_CENTER - kStageSize.center());
    const auto [w, h] = kStageSize;
    stage->add(Sprite::create(localised("cm/bunny_txt_1.png")), {w / 2 + 20, h / 2 + 240}, kFigureZ);
    addCompanions(*stage->add(createFigure("footer_priest"), {0.75f * w, h / 4 + 105}, kFigureZ));
    stage->add(Sprite::create(localised("cm/bunny_txt_2.png")), {170, h / 2 - 55}, kFrontCaptionZ);
    stage->add(createFigure("bunny_2"), {590, 855}, kFigureZ);
    stage->add(createFigure("roulette", 1, 0.4f), {w / 4 - 8, h / 2}, kFigureZ);
}

void InterstitialScene::showInterstitial() {
    auto& ads = AdsManager::getInstance();
    if (auto* mainScreen = MainScreen::getInstance()) mainScreen->setInterstitialListener();
    if (!ads.isInterstitialReady()) return RunMainMenu();
    // This has to come before the request: a start reported during the call would otherwise be
    // wiped out, and the timer would end the break under a running ad.
    ads.interstitialStarted = false;
    Game::getInstance().ShowInterstitial();
    scheduleOnce("patience", kPatienceSeconds, giveUpOnSilentPlatform);
}

void InterstitialScene::RunMainMenu() {
    auto& ads = AdsManager::getInstance();
    // An ad that turns up after all must not be taken for a rewarded one.
    ads.setAdsInterstitialListener(nullptr);
    if (auto* mainScreen = MainScreen::getInstance()) mainScreen->adBreakShowing = false;
    ads.showBanner(banner::kStrip);
    // Pops whatever scene is on top, so this may run only while the break is up.
    Director::getInstance().popScene();
}

}  // namespace quorvane
