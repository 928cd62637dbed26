#pragma once

#include "engine/scene/Scene.h"

namespace quorvane {

/// The main scene as the battle, the ads and the life cycle know it. `TitleScene` is the real one.
class MainScreen : public engine::Layer {
public:
    /// The newest one alive; null before the main scene exists.
    static MainScreen* getInstance() { return instance_; }

    MainScreen();
    ~MainScreen() override;

    /// A child on which the battle runs its timed chains, so that they stand still under a pushed scene.
    const engine::Handle<engine::Node> rootNode;

    // What is open over the field. Each screen sets and clears its own flag.

    bool casinoShowing = false;
    bool crystalDialogShowing = false;
    bool endingShowing = false;
    bool killBossShowing = false;
    /// The shop, once the tutorial is over.
    bool popUpShowing = false;
    bool recordShowing = false;
    bool dailyRewardShowing = false;
    bool reviewShowing = false;
    bool videoDialogShowing = false;
    bool videoRewardShowing = false;
    bool adBreakShowing = false;
    /// The once-a-launch house ad has been dealt with.
    bool launchAdDone = false;

    /// Makes the next login-bonus day claimable if a new day has begun.
    virtual void checkDailyReward() = 0;
    /// Starts the countdown to the next dialog ad.
    virtual void prepareDialogAds() = 0;
    virtual void showCrystalDialog() = 0;
    /// The crystal summon's strike.
    virtual void summonDragon() = 0;
    virtual void saveBossHpProcess() = 0;
    /// The periodic save, every five seconds. A scene pushed over the field runs it too, so that a victory screen or
    /// an ending keeps what the field last earned off the disk no longer than the field would.
    virtual void saveNowAndThen(float dt) = 0;
    /// Has the ad service report the next interstitial to this scene.
    virtual void setInterstitialListener() = 0;
    /// Pushes the victory scene, with a picture of the field behind it.
    virtual void pushKillScreen(engine::Handle<engine::Picture> field) = 0;
    /// Takes what only passes over the field out of sight while that picture is taken, and puts it back after.
    virtual void holdOffersOutOfPicture(bool /*out*/) {}

    /// Pushes the ad break, unless one is up already.
    void showAdBreak();

protected:
    virtual void pushAdBreak() = 0;

private:
    static inline MainScreen* instance_ = nullptr;
};

}  // namespace quorvane
