/*
 * Carries the game through launch, background and return by calling the singletons that run its
 * parts in a fixed order. Launch prepares the view, the art path and attribution before the first
 * scene is made. Leaving pauses play and saves, and coming back resumes and loads. The returns
 * counted on the way decide when an ad break is due.
 */
#include "launch/GameApplication.h"

#include "ads/AdsManager.h"
#include "app/AudioManager.h"
#include "app/Game.h"
#include "app/MainScreen.h"
#include "app/ScreenRules.h"
#include "app/TimeManager.h"
#include "bridge/CommonFunction.h"
#include "bridge/NotificationManager.h"
#include "engine/data/Settings.h"
#include "engine/files/FileUtils.h"
#include "engine/plugins/Attribution.h"
#include "engine/scene/Director.h"
#include "scenes/hud/SaveNotice.h"
#include "scenes/startup/SplashScene.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kReturnsPerAdBreak = 2;

void setUpView(Director& director) {
    // A view that is already set is kept. Either way one must be there before the frame size is
    // read below.
    if (!director.hasView()) director.setView({.name = "VevaroD"});
    director.setDisplayStats(false);
    const bool keepsHeight = keepsDesignHeight(director.getFrameSize());
    director.setDesignResolution(kDesignSize,
                                 keepsHeight ? ResolutionPolicy::fixedHeight : ResolutionPolicy::fixedWidth);
}

void passOnDeepLink(const DeepLinkResult& result) {
    if (result.status != DeepLinkResult::kFound || !result.deepLink) return;
    auto& bridge = CommonFunction::getInstance();
    // An empty field is skipped, so it can't wipe a value the bridge already holds.
    if (!result.deepLink->mediaSource.empty()) bridge.setDeepLinkSource(result.deepLink->mediaSource);
    if (!result.deepLink->campaign.empty()) bridge.setDeepLinkCampaign(result.deepLink->campaign);
}

void startAttribution() {
    auto& attribution = Attribution::getInstance();
    // The key and the callback go in before the start, so that the first session has both.
    attribution.setDeveloperKey(Settings::getInstance().getString("attributionKey"));
    attribution.setDeepLinkCallback(passOnDeepLink);
    attribution.start();
}

}  // namespace

SurfaceFormat GameApplication::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool GameApplication::applicationDidFinishLaunching() {
    resumeCount = 0;
    auto& director = Director::getInstance();
    setUpView(director);
    FileUtils::getInstance().addSearchPath("artworks");
    startAttribution();
    NotificationManager::getInstance().cancelAllNotifications();
    // Over every scene, since a disk may fill on any of them.
    director.overlay().add(SaveNotice::create(), SaveNotice::kOverlayZ);
    director.runWithScene(SplashScene::create());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    Director::getInstance().stopAnimation();
    AudioManager::getInstance().pauseAll();
    AdsManager::getInstance().pause();
    TimeManager::getInstance().pause();
    // The system may end a background app without another call, so progress is saved now.
    Game::getInstance().saveData();
    Attribution::getInstance().didEnterBackground();
}

void GameApplication::applicationWillEnterForeground() {
    // Counted first, so that an ad break begun here comes before the check that decides on the
    // music.
    countReturn();
    Director::getInstance().startAnimation();
    if (!AdsManager::getInstance().isInterrupting()) AudioManager::getInstance().resumeAll();
    AdsManager::getInstance().resume();
    TimeManager::getInstance().resume();
    NotificationManager::getInstance().cancelAllNotifications();
    Game::getInstance().showSocialMediaPromotion();
    Game::getInstance().loadData();
    Attribution::getInstance().start();
}

void GameApplication::countReturn() {
    // The session stays up while one of our own ads or sheets covers the game: coming back from those is no return.
    auto& bridge = CommonFunction::getInstance();
    if (!bridge.getAppSession()) ++resumeCount;
    bridge.setAppSession(true);

    // With a limit of 2, the first return leaves the count at 1, and the second asks for a break
    // and sets it back to 0. The count is reset even when there is no main screen, so that break
    // is dropped rather than put off.
    if (resumeCount < kReturnsPerAdBreak) return;
    resumeCount = 0;
    if (auto* mainScreen = MainScreen::getInstance()) mainScreen->showAdBreak();
}

}  // namespace quorvane
