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

void setUpPlugIns(Game& game, bool china) {
    plugins::configure(
        FileUtils::getInstance().readText(china ? "config/config_plugin_cn.json" : "config/config_plugin.json"));
    if (china) return;
    ReviewPrompt::getInstance().setListener(&game);
    ReviewPrompt::getInstance().init();
    GameServices::getInstance().setListener(&game);
    GameServices::getInstance().init();
}

void setUpAds([[maybe_unused]] bool china) {
    // TODO(wire): auto& ads = AdsManager::getInstance();
    // TODO(wire): if (!ads.loadConfigFile(china ? "config/config_ad_cn.json" : "config/config_ad.json")) return;
    // TODO(wire): ads.initAnyThink();
    // TODO(wire): ads.createBannerAnyThink(0, "banner", {SCREEN_CENTER.x, SCREEN_SAFE_BOTTOM + 50, 320, 50,
    // SCREEN_SIZE, SCREEN_GL_SIZE}, false);
    // TODO(wire): ads.createBannerAnyThink(1, "iab", {SCREEN_CENTER.x, SCREEN_SAFE_BOTTOM + 250, 300, 250, SCREEN_SIZE,
    // SCREEN_GL_SIZE}, true);
    // TODO(wire): ads.createInterstitialAnyThink("default", false);
    // TODO(wire): ads.createVideoAnyThink("default");
}

}  // namespace

void Game::initInstance() {
    applyLanguage();
    if (initInstanceDone) return;
    initInstanceDone = true;

    auto& bridge = CommonFunction::getInstance();
    bridge.initLoadingIndicator();
    setUpShareSheet(bridge);
    KESTO::getInstance().logIn();
    // TODO(wire): AdsManager::getInstance().getHomeAdImg(houseAdListUrl());
    bridge.setCommonCallback(&Game::onCommonCallback);
    AudioManager::getInstance().loadConfigFile("config/config_sound.json");
    loadSavedGame();
}

void Game::initComponent() {
    if (!initInstanceDone || initComponentDone) return;
    initComponentDone = true;

    const bool china = CommonFunction::getInstance().isChinaRelease();
    setUpPlugIns(*this, china);
    setUpAds(china);
}

}  // namespace quorvane
