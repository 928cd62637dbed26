/*
 * Starts the game's services in two stages, each run once under its own flag. `initInstance()`
 * sets up the language, the bridge, the sound and the saved game. `initComponent()` waits for that
 * stage and then sets up the plug-ins and the ads, with configuration files chosen by whether this
 * is the China release.
 */
#include "ads/AdConfig.h"
#include "ads/AdsManager.h"
#include "app/AudioManager.h"
#include "app/Game.h"
#include "bridge/CommonFunction.h"
#include "engine/data/Settings.h"
#include "engine/files/FileUtils.h"
#include "engine/plugins/Configuration.h"
#include "engine/plugins/GameServices.h"
#include "engine/plugins/ReviewPrompt.h"
#include "services/HouseAdAddress.h"
#include "services/KESTO.h"

namespace quorvane {

using namespace engine;

namespace {

void setUpShareSheet(CommonFunction& bridge) {
    bridge.initGameShare();
    bridge.setGameShareInfo("Content", Settings::getInstance().getString("socialPage"), "#Fennwick", "share.png");
}

// The China release gets its configuration but neither the review prompt nor the game services.
// Each listener is set before its service starts, so that no early callback is lost.
void setUpPlugIns(Game& game, bool china) {
    plugins::configure(
        FileUtils::getInstance().readText(china ? "config/config_plugin_cn.json" : "config/config_plugin.json"));
    if (china) return;
    ReviewPrompt::getInstance().setListener(&game);
    ReviewPrompt::getInstance().init();
    GameServices::getInstance().setListener(&game);
    GameServices::getInstance().init();
}

/// A banner in the middle of the safe area's bottom edge.
AdLayout atTheBottom(Size banner) {
    // The height is added because y is the banner's upper edge: a strip of 50 over a safe bottom
    // of 34 gives 84.
    return {Game::SCREEN_CENTER.x,
            Game::SCREEN_SAFE_BOTTOM + banner.height,
            banner.width,
            banner.height,
            Game::SCREEN_SIZE.width,
            Game::SCREEN_SIZE.height,
            Game::SCREEN_GL_SIZE.width,
            Game::SCREEN_GL_SIZE.height};
}

// Without a readable configuration the ad service is not started and no ad is created.
void setUpAds(bool china) {
    auto& ads = AdsManager::getInstance();
    if (!ads.loadConfigFile(china ? "config/config_ad_cn.json" : "config/config_ad.json")) return;
    ads.initAnyThink();
    ads.createBannerAnyThink(banner::kStrip, "banner", atTheBottom({320, 50}), false);
    ads.createBannerAnyThink(banner::kRectangle, "iab", atTheBottom({300, 250}), true);
    ads.createInterstitialAnyThink(adConfig::kDefault, false);
    ads.createVideoAnyThink(adConfig::kDefault);
}

}  // namespace

// The language is applied on every call, ahead of the guard, and before the house ad address is
// built from it.
void Game::initInstance() {
    applyLanguage();
    if (initInstanceDone) return;
    initInstanceDone = true;

    auto& bridge = CommonFunction::getInstance();
    bridge.initLoadingIndicator();
    setUpShareSheet(bridge);
    KESTO::getInstance().logIn();
    AdsManager::getInstance().getHomeAdImg(houseAdListUrl());
    bridge.setCommonCallback(&Game::onCommonCallback);
    AudioManager::getInstance().loadConfigFile("config/config_sound.json");
    loadSavedGame();
}

// A call that comes too early leaves the flag unset, so a later one still does the work.
void Game::initComponent() {
    if (!initInstanceDone || initComponentDone) return;
    initComponentDone = true;

    const bool china = CommonFunction::getInstance().isChinaRelease();
    setUpPlugIns(*this, china);
    setUpAds(china);
}

}  // namespace quorvane
