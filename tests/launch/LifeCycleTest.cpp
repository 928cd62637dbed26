/*
 * Drives the game through launch, background and return, and checks what reaches the layout, the
 * store, the music, the ads and the plugins. The fixture installs a fake platform and runs the
 * program's entry, but leaves the launch itself to the tests. They first set the view or register
 * answers by method name, then launch and look at what was called or changed. Plugins are replaced
 * by small local classes that record their use.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "ads/AdsManager.h"
#include "app/AudioManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/SoundNames.h"
#include "app/StoreKeys.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/plugins/Attribution.h"
#include "engine/plugins/GameServices.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "launch/Entry.h"
#include "support/FakePlatform.h"
#include "support/QuietScreen.h"
#include "support/Stage.h"

namespace quorvane {
namespace {

using namespace engine;
using namespace testing;

class LifeCycleTest : public Test {
protected:
    // Runs after the members are set up, so the fake platform is already in place when the entry
    // code runs.
    LifeCycleTest() { quorvaneMain(); }

    static Application& application() { return *Application::getInstance(); }

    test::Stage stage;
    desktop::MethodTable& platform = test::installFakePlatform();
};

TEST_F(LifeCycleTest, LaysOutForTheFrameAtLaunch) {
    // Set before the launch, which derives the layout from it. The width becomes 640 and the
    // height follows the frame: 640 * 2400 / 1080 is about 1422, so the middle lies near 711.
    Director::getInstance().setView({"tall", {1080, 2400}});
    ASSERT_TRUE(application().applicationDidFinishLaunching());
    EXPECT_EQ(Game::SCREEN_SIZE.width, 640);
    EXPECT_NEAR(Game::SCREEN_CENTER.y, 711, 1);
    EXPECT_EQ(Game::SCREEN_SAFE_TOP - Game::SCREEN_SAFE_BOTTOM, 1266);
    EXPECT_TRUE(Game::getInstance().checkScreenSize());
}

TEST_F(LifeCycleTest, TheBackgroundSavesAndSilencesAndTheReturnMakesTheCatchUpDue) {
    auto& data = DataManager::getInstance();
    data.saveData(keys::kTutorialStatus, kTutorialFinished);
    application().applicationDidFinishLaunching();
    Game& game = Game::getInstance();
    game.addCoin(50);
    AudioManager::getInstance().playBgm(music::kStage);
    // Reads the state anew at each call, since the checks below compare it before and after a
    // change.
    const auto musicState = [] { return AudioPlayer::getInstance().sounds().at(0).state; };

    application().applicationDidEnterBackground();
    EXPECT_EQ(data.loadCounter(keys::kCoins), 50);
    EXPECT_EQ(musicState(), AudioPlayer::State::paused);
    // Going to the background does not make the catch-up due; only the return does.
    EXPECT_FALSE(Director::getInstance().isAnimating() || game.isCatchUpDue());

    application().applicationWillEnterForeground();
    EXPECT_EQ(musicState(), AudioPlayer::State::playing);
    EXPECT_TRUE(Director::getInstance().isAnimating() && game.isCatchUpDue());

    // With a video showing, the return must leave the music as the background left it.
    AdsManager::getInstance().videoShowing = true;
    application().applicationDidEnterBackground();
    application().applicationWillEnterForeground();
    EXPECT_EQ(musicState(), AudioPlayer::State::paused) << "the music does not play over an ad";
}

TEST_F(LifeCycleTest, EverySecondReturnFromOutsideBringsAnAdBreak) {
    bool sessionRunning = false;
    platform.on("getAppSession", [&] { return sessionRunning; });
    application().applicationDidFinishLaunching();
    const auto comeBack = [](int times) {
        for (int i = 0; i < times; ++i) {
            application().applicationDidEnterBackground();
            application().applicationWillEnterForeground();
        }
    };

    // Returns are possible this early, so they must cope with there being no screen to show a
    // break on.
    comeBack(2);  // there is no main scene yet
    QuietScreen screen;
    // This is the first return of a pair. The three made during a running session do not count, or
    // a break would have come among them. The one after the session completes the pair.
    comeBack(1);
    sessionRunning = true;
    comeBack(3);
    EXPECT_EQ(screen.adBreaks, 0);
    sessionRunning = false;
    comeBack(1);
    EXPECT_EQ(screen.adBreaks, 1);

    screen.adBreakShowing = true;
    // Returns during a break bring no second one, and the single return after it is not yet a full
    // pair.
    comeBack(2);
    screen.adBreakShowing = false;
    comeBack(1);
    EXPECT_EQ(screen.adBreaks, 1);
}

TEST_F(LifeCycleTest, PassesOnWhatADeepLinkCarries) {
    // Static, because a member of a local class cannot use the function's ordinary variables.
    static Attribution::DeepLinkCallback report;
    struct Sdk : Attribution {
        void setDeepLinkCallback(const DeepLinkCallback& callback) override { report = callback; }
    };
    Attribution::install(std::make_unique<Sdk>());
    std::vector<std::string> passed;
    // Registered before the launch, so that nothing passed on can be missed.
    platform.on("setDeepLinkSource", [&](const std::string& text) { passed.push_back("source " + text); });
    platform.on("setDeepLinkCampaign", [&](const std::string& text) { passed.push_back("campaign " + text); });
    application().applicationDidFinishLaunching();

    // A report with status 1 passes nothing on, even with both texts present, and neither does one
    // without a link. An empty text is left out by itself, so the third report gives only its
    // campaign. The source goes before the campaign.
    report({1, DeepLink{"a", "b"}});
    report({0, std::nullopt});
    report({0, DeepLink{"", "c"}});
    report({0, DeepLink{"d", "e"}});
    EXPECT_THAT(passed, ElementsAre("campaign c", "source d", "campaign e"));
}

TEST_F(LifeCycleTest, GameServicesStartOnceAfterTheLoadAndNeverInChina) {
    static int starts = 0;
    struct Services : GameServices {
        void init() override { ++starts; }
    };
    GameServices::install(std::make_unique<Services>());
    bool china = false;
    platform.on("isChinaRelease", [&] { return china; });
    Game& game = Game::getInstance();

    // Called before the load, this starts nothing, but it must not use up the one start either.
    game.initComponent();
    EXPECT_EQ(starts, 0);
    for (int i = 0; i < 2; ++i) {
        game.initInstance();
        game.initComponent();
    }
    EXPECT_EQ(std::pair(starts, game.launchCount), std::pair(1, 1));

    china = true;
    // Without this reset the call below would do nothing for having run before, and the test would
    // say nothing about the edition.
    game.initComponentDone = false;
    game.initComponent();
    EXPECT_EQ(starts, 1);
}

TEST_F(LifeCycleTest, EachEditionSetsUpItsOwnAdsWithTheBannersInTheSafeBand) {
    using Text = const std::string&;
    std::vector<std::string> calls;
    bool china = false;
    platform.on("isChinaRelease", [&] { return china; });
    platform.on("initAnyThink", [&](Text app, Text) { calls.push_back(app); });
    platform.on("createAnyThinkBanner", [&](int id, Text placement, float x, float y, float width, float height, float,
                                            float screenHeight, float, float frameHeight, bool flag) {
        calls.push_back(fmt::format("{} {} at {},{} {}x{} of {}/{} {}", id, placement, x, y, width, height,
                                    screenHeight, frameHeight, flag));
    });
    platform.on("createAnyThinkInterstitial", [&](Text placement, bool) { calls.push_back(placement); });
    platform.on("createAnyThinkVideo", [&](Text placement) { calls.push_back(placement); });
    // Half of this size is 640 by 1366, which makes 1366 the screen height and 2732 the frame
    // height in the texts below. The banners' x of 320 is the middle of the width.
    Director::getInstance().setView({"tall", {1280, 2732}});
    application().applicationDidFinishLaunching();

    Game& game = Game::getInstance();
    game.initComponent();
    EXPECT_THAT(
        std::exchange(calls, {}),
        ElementsAre("quorvane-app", "0 quorvane-strip at 320,100 320x50 of 1366/2732 false",
                    "1 quorvane-rectangle at 320,300 300x250 of 1366/2732 true", "quorvane-break", "quorvane-reward"));

    china = true;
    game.initComponentDone = false;
    game.initComponent();
    // Every recorded call must carry the mark, so a single id from the first edition fails the
    // test.
    EXPECT_THAT(calls, AllOf(Contains("quorvane-cn-reward"), Each(HasSubstr("-cn-"))));
}

}  // namespace
}  // namespace quorvane
