/*
 * Walks through the steps that come before the next scene, each started by the one before it.
 * Entering asks for tracking permission, then for notifications, then whether the consent scene
 * must be pushed; once that scene pops, `onEnter` asks again from the top. After that the game's
 * components are set up and the route picks the scene to fade to. The network check is a second
 * way into `startGame`, with `networkCheckTime_` telling whether an answer is still awaited.
 */
#include "scenes/startup/SplashScene.h"

#include <utility>

#include "app/Game.h"
#include "bridge/NotificationManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Clock.h"
#include "engine/data/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "scenes/startup/StartUpRoute.h"
#include "services/ConsentManager.h"
#include "services/ConsentScene.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kStepSeconds = 1;
constexpr float kMarkFadeSeconds = 0.4f;

}  // namespace

Handle<SplashScene> SplashScene::create() {
    auto scene = std::make_shared<SplashScene>();
    scene->init();
    return scene;
}

SplashScene::~SplashScene() {
    stopCheckingNetwork();
}

void SplashScene::init() {
    Game::getInstance().initInstance();

    const auto mark = add(Sprite::create("UI/maker_mark.png"), Game::SCREEN_CENTER);
    mark->setOpacity(0);
    mark->run(fadeIn(kMarkFadeSeconds));
}

void SplashScene::onEnter() {
    ConsentManager::getInstance().grantAppTrackingPermission([this](bool) { askForConsentOrStart(); });
}

void SplashScene::askForConsentOrStart() {
    NotificationManager::getInstance().grantPermission();
    if (ConsentManager::getInstance().requestUserConsent()) {
        Director::getInstance().pushScene(ConsentScene::create());
    } else {
        // This second and the one after `initComponent` keep the mark up for at least 2 s once no
        // consent is needed.
        scheduleOnce("startGame", kStepSeconds, [this] { startGame(); });
    }
}

void SplashScene::startGame() {
    Game::getInstance().initComponent();
    scheduleOnce("gotoTitle", kStepSeconds, [this] { gotoTitle(); });
}

void SplashScene::gotoTitle() {
    startUp::fadeTo(startUp::sceneAfterSplash());
}

void SplashScene::checkNetwork() {
    networkCheckTime_ = wallclock::now();
    NetworkManager::getInstance().setListener(this);
    NetworkManager::getInstance().checkConnection(Settings::getInstance().getString("reachabilityHost"));
}

void SplashScene::onNetworkConnectionSuccess(const std::string& /*url*/) {
    stopCheckingNetwork();
    startGame();
}

void SplashScene::onNetworkConnectionFailed(const std::string& url) {
    // The game needs no network.
    onNetworkConnectionSuccess(url);
}

void SplashScene::stopCheckingNetwork() {
    // The exchange makes a second call do nothing. The listener is cleared only if this scene had
    // set it, and the destructor's call keeps the manager from holding a pointer to a dead scene.
    if (std::exchange(networkCheckTime_, 0) != 0) NetworkManager::getInstance().setListener(nullptr);
}

}  // namespace quorvane
