// The whole game with an ad network that fails, runs short or says nothing. The desktop's never does.
#include <gmock/gmock.h>

#include "ads/AdsManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "launch/Entry.h"
#include "scenes/main/TitleScene.h"
#include "support/FakeAdNetwork.h"
#include "support/Sight.h"

namespace quorvane {
namespace {

using namespace engine;
using namespace testing;

// Starts the real game from a prepared store and lets the tests speak for the ad network through
// report. Stage time is moved by hand, so long waits are exact.
class UnreliableAds : public Test {
protected:
    void launch(int bossLevel = 2) {
        auto& data = DataManager::getInstance();
        // Stored before the entry runs, so that the game finds a player who is past the language
        // choice, the opening and the tutorial and goes to the title scene.
        data.saveData(keys::kLanguageChosen, 1);
        data.saveData(keys::kOpeningPlayed, 1);
        data.saveData(keys::kTutorialStatus, kTutorialFinished);
        data.saveData(keys::kBossLevel, bossLevel);
        data.saveData(keys::kInterstitialCount, 1);
        quorvaneMain();
        Application::getInstance()->applicationDidFinishLaunching();
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(waitFor("TitleScene"));
    }

    void startPlaying() {
        launch();
        stage.wait(6);
        if (main().dailyRewardShowing) main().btnHideDailyRewardCallBack();
        stage.wait(1);
    }

    static TitleScene& main() { return *TitleScene::getInstance(); }
    static bool isIn(std::string_view scene) { return Director::getInstance().getRunningScene()->name() == scene; }

    bool waitFor(std::string_view scene) {
        // Steps frame by frame for at most 20 seconds and stops as soon as the scene is there. The
        // check is repeated after the loop because the limit may have ended it.
        for (int frame = 0; frame < 20 * Director::kFramesPerSecond && !isIn(scene); ++frame) stage.frames(1);
        return isIn(scene);
    }

    void report(std::initializer_list<const char*> events) {
        for (const char* event : events) network.platform.callNative(event);
        // Gives the game time to act on the events before the caller looks.
        stage.wait(0.5f);
    }

    void leaveAndReturnTwice() {
        // Two rounds, since one return alone brings no break.
        for (int round = 0; round < 2; ++round) {
            Application::getInstance()->applicationDidEnterBackground();
            Application::getInstance()->applicationWillEnterForeground();
        }
    }

    void expectTheBreakToGiveUp() {
        ASSERT_TRUE(waitFor("InterstitialScene"));
        // Just under 13 seconds the break must still wait for its ad, and at 13.1 it must be gone.
        // The two waits enclose the limit, so changing it means changing both.
        stage.wait(12.9f);
        EXPECT_TRUE(isIn("InterstitialScene"));
        EXPECT_EQ(network.calls.back(), "quorvane-break");
        stage.wait(0.2f);
        EXPECT_TRUE(isIn("TitleScene"));
        // A flag left set here would keep later breaks away.
        EXPECT_FALSE(main().adBreakShowing || AdsManager::getInstance().isInterrupting());
        EXPECT_EQ(network.calls.back(), "show 0");
    }

    test::Stage stage;
    test::FakeAdNetwork network;
};

TEST_F(UnreliableAds, SilenceEndsTheBreakAfterAReturnAndTheRecordsBreak) {
    startPlaying();
    leaveAndReturnTwice();
    expectTheBreakToGiveUp();
    // A second break by another way shows that the first one left nothing behind that blocks it.
    test::tapOn(stage, "UI/btn_play_record.png");
    expectTheBreakToGiveUp();
}

TEST_F(UnreliableAds, SilenceEndsANewBosssBreak) {
    // Level 3 brings the break at launch, while the default of 2 lets the other tests begin
    // without one.
    launch(3);
    expectTheBreakToGiveUp();
}

TEST_F(UnreliableAds, ABreakWaitsForALongAdAndEndsWhenItFails) {
    startPlaying();
    leaveAndReturnTwice();
    stage.wait(4);
    report({"onAdsInterstitialStarted", "onAdsInterstitialReward"});
    leaveAndReturnTwice();
    // Once an ad has started, the limit for silence no longer applies: this wait is far beyond 13
    // seconds. Neither the reward event nor two more returns may end the break or start the music.
    stage.wait(30);
    EXPECT_TRUE(isIn("InterstitialScene"));
    EXPECT_THAT(AudioPlayer::getInstance().sounds(), IsEmpty());

    report({"onAdsInterstitialFailed"});
    EXPECT_TRUE(isIn("TitleScene"));
    EXPECT_THAT(AudioPlayer::getInstance().sounds(), Not(IsEmpty()));
}

TEST_F(UnreliableAds, AnInterstitialStandsInForAMissingVideoAndPaysUnlessItFails) {
    // Set before the launch, so the game never finds a video ready.
    network.hasVideo = false;
    startPlaying();
    // The failure comes first and must offer no reward. The dialog is then opened again, and an ad
    // that closes normally brings the button.
    for (const bool fails : {true, false}) {
        main().showVideoDialog();
        stage.wait(0.5f);
        test::tapOn(stage, localised("UI/btn_moviewatch_off.png"));
        report({"onAdsInterstitialStarted", fails ? "onAdsInterstitialFailed" : "onAdsInterstitialClosed"});
        EXPECT_EQ(test::sees(stage, localised("UI/btn_receive_off1.png")), !fails);
    }
    test::tapOn(stage, localised("UI/btn_receive_off1.png"));
    stage.wait(0.5f);

    main().showCrystalDialog();
    stage.wait(0.5f);
    test::tapOn(stage, localised("UI/Crystal/btn_crystal_ad_movie_off.png"));
    report({"onAdsInterstitialStarted", "onAdsInterstitialClosed"});
    // Read after the ad has closed, so the 8 crystals are shown to come from the tap on the
    // button.
    const int before = Game::getInstance().crystals;
    test::tapOn(stage, localised("UI/btn_receive_off.png"));
    EXPECT_EQ(Game::getInstance().crystals, before + 8);
    // Two tries in the video dialog and one in the crystal dialog make three.
    EXPECT_THAT(network.calls, AllOf(Contains("quorvane-break").Times(3), Not(Contains("video"))));
}

}  // namespace
}  // namespace quorvane
