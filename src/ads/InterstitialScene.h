#pragma once

#include "engine/scene/Scene.h"

namespace quorvane {

/// The ad break: a picture of the casino that leads into an interstitial. It is pushed over the main scene, which
/// pops it when the interstitial ends; without one, it leaves by itself.
class InterstitialScene : public engine::Scene {
public:
    /// Raises the main scene's `adBreakShowing`, so it must be pushed.
    static engine::Handle<InterstitialScene> create();
    InterstitialScene() : Scene("InterstitialScene") {}

    void init();
    void showInterstitial();
    /// Ends the break that is up.
    static void RunMainMenu();

private:
    void addPicture();
};

}  // namespace quorvane
