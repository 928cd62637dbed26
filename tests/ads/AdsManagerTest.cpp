/*
 * Checks which ads the manager asks the platform for and which listener hears of them. The
 * AdService fixture loads the shipped configuration, and the fake network notes the calls for
 * showing and hiding. Tests answer the manager's questions with platform.on() and report events
 * with callNative(). Whether an ad is interrupting the game changes with the report itself, but
 * listeners hear of events when the stage runs a frame, so a test runs one before it reads them.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "ads/AdRules.h"
#include "ads/AdsManager.h"
#include "app/AudioManager.h"
#include "app/SoundNames.h"
#include "bridge/CommonFunction.h"
#include "engine/scene/Application.h"
#include "support/FakeAdNetwork.h"
#include "support/Stage.h"

namespace quorvane {
namespace {

using namespace engine;
using namespace testing;

struct Listener final : AdsInterstitialListener, AdsVideoListener {
    void onAdsInterstitialReady() override { hear('r'); }
    void onAdsInterstitialStarted() override { hear('s'); }
    void onAdsInterstitialReward() override { hear('w'); }
    void onAdsInterstitialClosed() override { hear('c'); }
    void onAdsInterstitialFailed() override { hear('f'); }
    void onAdsVideoReady() override { hear('R'); }
    void onAdsVideoStarted() override { hear('S'); }
    void onAdsVideoReward() override { hear('W'); }
    void onAdsVideoClosed() override { hear('C'); }
    void onAdsVideoFailed() override { hear('F'); }

    void hear(char event) {
        // Events may be reported on other threads, but must be heard on the one that made the
        // listener.
        EXPECT_EQ(std::this_thread::get_id(), home);
        heard += event;
    }

    std::thread::id home = std::this_thread::get_id();
    /// A letter an event; the video's are capitals.
    std::string heard;
};

class AdService : public Test {
protected:
    // A constructor can't use the ASSERT macros, which return on failure, so a bad load is only
    // noted here.
    AdService() { EXPECT_TRUE(ads.loadConfigFile("config/config_ad.json")); }

    bool configure(const std::string& json) {
        const auto file = stage.directory() / "ads.json";
        // The temporary stream closes at the end of the statement, so the file is complete when it
        // is loaded.
        std::ofstream(file) << json;
        return ads.loadConfigFile(file);
    }
    // Hands over the calls so far and empties the list, so that each check sees only what came
    // since the last one.
    std::vector<std::string> takeCalls() { return std::exchange(network.calls, {}); }

    test::Stage stage;
    test::FakeAdNetwork network;
    AdsManager& ads = AdsManager::getInstance();
};

TEST(AdRules, TheLaunchesTakeTurnsWhateverIsStored) {
    std::vector<int> counts;
    // Starts from -1, a value the game itself wouldn't store. Zero comes up once; after 6 the
    // count goes back to 1.
    for (int count = -1; counts.size() < 9;) counts.push_back(count = nextCrossPromotionCount(count));
    EXPECT_THAT(counts, ElementsAre(0, 1, 2, 3, 4, 5, 6, 1, 2));
    EXPECT_EQ(adInTurn(4, 3), 1);
    // The remainder of -1 by 3 is -1 in C++, so 3 is added to get a valid index.
    EXPECT_EQ(adInTurn(-1, 3), 2);
    // INT32_MIN is -3 * 715827882 - 2, so the remainder is -2 and the index 1.
    EXPECT_EQ(adInTurn(INT32_MIN, 3), 1);
}

TEST_F(AdService, ABrokenFileChangesNothingAndAMissingEntryShowsNothing) {
    // An empty text, an array and a cut-off object are refused, and the configuration loaded
    // before stays in use.
    for (const char* broken : {"", "[1]", R"({"android": {)"}) EXPECT_FALSE(configure(broken)) << broken;
    EXPECT_TRUE(ads.isInterstitialReady());

    // These are whole objects, so they load and replace the configuration, though entries are
    // missing or of the wrong type.
    for (const char* lacking : {"{}", R"({"android": 3})", R"({"android": {"anythink": {"interstitials": []}}})",
                                R"({"android": {"anythink": {"interstitials": {"default": {"placement": 7}}}}})"}) {
        EXPECT_TRUE(configure(lacking)) << lacking;
        ads.showInterstitialAnyThink("default", true);
        // With no ad on screen no closing event would come, so the manager must not count itself
        // as interrupting.
        EXPECT_FALSE(ads.isInterstitialReady() || ads.isInterrupting()) << lacking;
    }
    EXPECT_THAT(network.calls, IsEmpty());

    EXPECT_TRUE(ads.loadConfigFile("config/config_ad_cn.json"));
    EXPECT_TRUE(ads.isInterstitialReady());
}

TEST_F(AdService, OneAdOfAKindShowsAtATimeUnlessForced) {
    // The second pass also shows that the first one's events left both kinds free to show again.
    for (const char* end : {"Closed", "Failed"}) {
        for (int twice = 0; twice < 2; ++twice) {
            ads.showInterstitial();
            ads.showVideoAnyThink();
        }
        // The first round of the inner loop shows both ads and the second is dropped; this forced
        // call gets through while the first interstitial is still up.
        ads.showInterstitialAnyThink("default", true);
        EXPECT_THAT(takeCalls(), ElementsAre("quorvane-break", "video", "quorvane-break"));

        // One event ends the interstitial although two were shown, and the video alone still
        // counts as interrupting.
        network.platform.callNative((std::string("onAdsInterstitial") + end).c_str());
        EXPECT_TRUE(ads.isInterrupting());
        network.platform.callNative((std::string("onAdsVideo") + end).c_str());
        EXPECT_FALSE(ads.isInterrupting());
    }
}

TEST_F(AdService, TheOtherNetworksGetTheirOwnEntriesAndAreAskedInTurn) {
    using Text = const std::string&;
    configure(R"({"android": {"adfurikun": {"interstitials": {"default": {"appid": "A"}}},
        "nend": {"interstitials": {"video": {"spotid": "V", "apikey": "v"}, "fullboard": {"spotid": "B", "apikey": "b"}}},
        "anythink": {"interstitials": {"default": {"placement": "T"}}}}})");
    std::string asked, ready;
    // Notes who was asked and says yes only to the id in `ready`, which starts empty, so at first
    // nobody is ready.
    const auto answer = [&](Text id) {
        asked += id;
        return id == ready;
    };
    for (const char* method : {"isAdfurikunInterstitialReady", "isNendInterstitialVideoReady", "isNendFullBoardReady",
                               "isAnyThinkInterstitialReady"})
        network.platform.on(method, answer);
    // This question carries no id, so a letter of its own stands in the order.
    network.platform.on("isIronSourceInterstitialReady", [&] { return answer("I"); });
    network.platform.on("createNendInterstitialVideo", [&](Text key, Text spot, Text boardKey, Text boardSpot, bool) {
        network.calls.push_back(key + spot + boardKey + boardSpot);
    });

    ads.createInterstitialVideoNend("video", "unused", false);
    ads.showInterstitial();
    // With nobody ready the whole order is gone through, both of Nend's formats included.
    EXPECT_EQ(std::exchange(asked, ""), "AVBIT");
    ready = "V";
    ads.showInterstitial();
    // The asking stops at the first network that is ready.
    EXPECT_EQ(asked, "AV");
    // Each key comes before its spot, first for the video and then for the full board. "T" is from
    // the first round, where AnyThink was shown although nobody had said yes.
    EXPECT_THAT(takeCalls(), ElementsAre("vVbB", "T"));

    // The device's locale decides here: the Japanese one leads to no recorded video, the American
    // one does.
    Application::setDeviceLocale({"ja", "JP"});
    ads.showVideo();
    EXPECT_THAT(network.calls, IsEmpty());
    Application::setDeviceLocale({"en", "US"});
    ads.showVideo();
    EXPECT_THAT(network.calls, ElementsAre("video"));
}

// The overloads differ by type: a number picks one banner, a bool addresses them all, so
// showBanner(0) and showBanner(false) do different things.
TEST_F(AdService, HidingForTheTimeBeingBringsBackOnlyTheWantedBanners) {
    ads.createBannerAnyThink(0, "banner", {}, false);
    ads.createBannerAnyThink(1, "iab", {}, true);
    ads.createBannerAnyThink(7, "not configured", {}, true);
    // Its name has no entry in the configuration, so no call follows, now or later.
    ads.showBanner(7);
    ads.showBanner(1);
    ads.hideBanner(false);
    ads.showBanner(false);
    // Both are hidden, but banner 0 was never asked for, so only banner 1 returns.
    EXPECT_THAT(takeCalls(), ElementsAre("show 1", "hide 0", "hide 1", "show 1"));

    // With true the wish is dropped as well, and nothing returns.
    ads.hideBanner(true);
    ads.showBanner(false);
    EXPECT_THAT(takeCalls(), ElementsAre("hide 0", "hide 1"));
}

TEST_F(AdService, AnEventGoesToWhoeverListensWhenItArrives) {
    Listener first, second;
    // Setting a listener reports an ad that is already there. Without a video, only the
    // interstitial's "r" is due.
    network.hasVideo = false;
    ads.setAdsVideoListener(&first);
    ads.setAdsInterstitialListener(&first);
    EXPECT_EQ(first.heard, "");
    stage.frames(1);

    network.platform.callNative("onAdsVideoReward");
    network.platform.callNative("onAdsInterstitialClosed");
    // Both events are still waiting when the listeners change, so the reward goes to the second
    // and the closing to nobody.
    ads.setAdsVideoListener(&second);
    ads.setAdsInterstitialListener(nullptr);
    stage.frames(1);
    EXPECT_EQ(first.heard, "r");
    EXPECT_EQ(second.heard, "W");
}

TEST_F(AdService, EventsFromOtherThreadsArriveInOrderWhileTheGamePlaysOn) {
    constexpr int kRounds = 200;
    auto& audio = AudioManager::getInstance();
    audio.loadConfigFile("config/config_sound.json");
    audio.playBgm(music::kStage);
    Listener interstitials, videos;
    // Otherwise setting the listeners would add a "ready" ahead of the 200 rounds.
    network.hasInterstitial = network.hasVideo = false;
    ads.setAdsInterstitialListener(&interstitials);
    ads.setAdsVideoListener(&videos);

    const auto report = [this](const std::string& kind) {
        for (int round = 0; round < kRounds; ++round)
            for (const char* event : {"Ready", "Started", "Reward", "Closed", "Failed"})
                network.platform.callNative((kind + event).c_str());
    };
    {
        // The threads join at the end of this block, so the frame after it delivers whatever is
        // still waiting.
        const std::jthread one(report, "onAdsInterstitial"), other(report, "onAdsVideo");
        for (int round = 0; round < kRounds; ++round) {
            ads.showInterstitialAnyThink("default", false);
            ads.showVideoAnyThink();
            audio.playSfx(sfx::kNormalButton);
            stage.frames(1);
        }
    }
    stage.frames(1);
    // The repeat in the patterns must match kRounds. Order is checked within a kind, as the two
    // threads may mix in any way.
    EXPECT_THAT(interstitials.heard, MatchesRegex("(rswcf){200}"));
    EXPECT_THAT(videos.heard, MatchesRegex("(RSWCF){200}"));
}

}  // namespace
}  // namespace quorvane
