#pragma once

#include "app/MainScreen.h"

namespace quorvane {

/// A main scene that opens nothing, and counts the scenes that it was asked to push.
class QuietScreen : public MainScreen {
public:
    int killScreens = 0, adBreaks = 0;

    void pushKillScreen(engine::Handle<engine::Picture> /*field*/) override { ++killScreens; }
    void pushAdBreak() override { ++adBreaks; }
    void checkDailyReward() override {}
    void prepareDialogAds() override {}
    void showCrystalDialog() override {}
    void summonDragon() override {}
    void saveBossHpProcess() override {}
    void saveNowAndThen(float /*dt*/) override {}
    void setInterstitialListener() override {}
};

}  // namespace quorvane
