#pragma once

#include "bridge/NetworkManager.h"
#include "engine/scene/Scene.h"

namespace quorvane {

/// The first scene: the maker's mark, while the save is loaded, consent is asked for and the services start.
class SplashScene final : public engine::Scene, public NetworkConnectionListener {
public:
    static engine::Handle<SplashScene> create();
    SplashScene() : Scene("SplashScene") {}
    ~SplashScene() override;

    /// Runs again when the consent scene has popped.
    void onEnter() override;
    void startGame();
    void gotoTitle();
    void gotoTutorial() {}

    /// Starts the game once a public host has answered, or failed to.
    void checkNetwork();
    void onNetworkConnectionSuccess(const std::string& url) override;
    void onNetworkConnectionFailed(const std::string& url) override;

private:
    void init();
    void askForConsentOrStart();
    void stopCheckingNetwork();

    /// When `checkNetwork` asked; 0 while no answer is awaited.
    std::int64_t networkCheckTime_ = 0;
};

}  // namespace quorvane
