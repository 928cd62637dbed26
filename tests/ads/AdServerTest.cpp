/*
 * Drives the ad manager against a loopback server and checks what it keeps, draws, requests and
 * opens. The AdServer fixture points the settings at that server and records links instead of
 * opening them. A test first sets the server's replies, then calls the manager, and must pump the
 * replies or let stage time pass before it looks at the outcome. WebAds builds on this with the
 * host settings and a web view slot for the tests of pages and links.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>

#include "ads/AdsManager.h"
#include "ads/house/UIDialogAdsRestNode.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/LocaleManager.h"
#include "app/StoreKeys.h"
#include "bridge/CommonFunction.h"
#include "engine/data/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WebView.h"
#include "support/FakeAdNetwork.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/Sight.h"

namespace quorvane {
namespace {

using namespace engine;
using namespace testing;

const std::string kList = "/ad/top/banner.php";

std::string png(int width = 400, int height = 300) {
    return Image(width, height, {200, 80, 40}).encodePng();
}

class AdServer : public Test {
protected:
    AdServer() {
        Game::getInstance().applyLanguage();
        Settings::getInstance().set("adServer", server.url());
        // Links land in `opened` in the order they were followed; returning true reports success
        // to the caller.
        url::setOpener([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
    }

    /// Lists a game for each name, with the picture "/NAME" and the link "https://games.test/NAME".
    void list(const std::vector<std::string>& names) {
        std::string json = "{";
        for (int number = 0; const std::string& name : names)
            json += fmt::format(R"("App{}": {{"img": "{}", "URL": "https://games.test/{}"}},)", ++number,
                                server.url("/" + name), name);
        // The comma after the last entry becomes the closing brace. With no names the opening
        // brace would be overwritten instead, so pass at least one.
        json.back() = '}';
        server.reply(kList, json);
    }
    // One delivery covers both stages, the list and then the pictures that it names.
    void fetchHouseAds() {
        ads.getHomeAdImg(server.url(kList));
        test::deliverHttpReplies();
    }

    // Members are built in this order, so the stage, the fake network and the server are in place
    // before the manager is first fetched through `ads`.
    test::Stage stage;
    test::FakeAdNetwork network;
    test::LoopbackServer server;
    AdsManager& ads = AdsManager::getInstance();
    std::vector<std::string> opened;
};

// The pictures fail in different ways: text in place of an image, a width of 40,000, the first 60
// bytes of a PNG, a reply cut off on its way and a path without a reply.
TEST_F(AdServer, OnlyPicturesThatDecodeAreKeptEachWithItsLink) {
    const test::LogCapture log;
    server.reply("/good", png());
    server.reply("/text", "\x1b[2J\n" + std::string(500, 'x'));
    server.reply("/absurd", png(40'000, 1));
    server.reply("/half", png().substr(0, 60));
    server.cutOff("/cut", png());

    // "good" is listed twice, yet its picture and link are kept once.
    list({"text", "good", "absurd", "good"});
    fetchHouseAds();
    list({"half", "cut", "absent"});
    fetchHouseAds();

    EXPECT_THAT(ads.homeAdUrls, ElementsAre("https://games.test/good"));
    EXPECT_THAT(ads.homeAdImages, SizeIs(1));
    // The list has to arrive before its pictures can be asked for, so the last request is one for
    // a picture, and it is a POST too.
    EXPECT_EQ(server.requests().back().method, "POST");
    // The escape character and the line break of the reply are logged as dots, which keeps a reply
    // from steering a terminal or starting a log line.
    EXPECT_EQ(log.count("Response code data: .[2J.xxx"), 1);
    // The reply holds 500 of these letters, so the log shows a shortened text.
    EXPECT_EQ(log.count(std::string(100, 'x')), 0);
}

TEST_F(AdServer, BadRepliesChangeNothing) {
    // One text has something for each of the five readers, so a bad reply that got through would
    // show in the checks below.
    const std::string good =
        fmt::format(R"({{"App1": {{"img": "{}"}}, "admob": 3, "adfuriInterval": 5}})", server.url("/picture"));
    server.reply("/picture", png());
    server.cutOff("/cut", good);
    server.reply("/half", good.substr(0, 30));
    server.reply("/error", good, 500);
    server.reply("/array", "[" + good + "]");
    // A parser that went one call deeper for each bracket, without a limit, would run out of stack
    // here.
    server.reply("/deep", std::string(1'000'000, '['));
    // The trailing spaces leave the JSON valid, so nothing but the size limit can turn this reply
    // down.
    server.reply("/huge", good + std::string(HttpRequest().maxReplyBytes, ' '));
    server.neverAnswer("/never");
    ads.initCrossPromotionAd();
    // Without this permission the manager sends no request for the cross promotion, and its reader
    // would go untested.
    ads.setHasDialogAds(true);
    ads.crossPromotionLaunchCount = 1;

    const auto askEverything = [this](const std::string& path) {
        // The list can hold these methods together because they share one signature, an address
        // and no result.
        for (const auto ask :
             {&AdsManager::getHomeAdImg, &AdsManager::createCrossPromotionAd, &AdsManager::setInterstitialRatio,
              &AdsManager::setVideoRatio, &AdsManager::setVideoAdfurikunNativeReloadTime})
            std::invoke(ask, ads, server.url(path));
    };
    for (const char* path : {"/cut", "/half", "/error", "/array", "/deep", "/huge"}) askEverything(path);
    test::deliverHttpReplies();
    askEverything("/never");
    // No reply will come to be delivered, so a second of stage time passes instead.
    stage.wait(1);

    EXPECT_THAT(ads.homeAdImages, IsEmpty());
    EXPECT_EQ(ads.crossPromotionLaunchCount, 1);
    EXPECT_FALSE(ads.interstitialRatioLoaded || ads.videoRatioLoaded);
    // Still the starting value; an accepted reply would have made it 5 * 60 = 300.
    EXPECT_EQ(ads.nativeVideoReloadTime, 60);
}

TEST_F(AdServer, TunesTheNetworks) {
    server.reply("/tuning", R"({"admob": 3, "nend": "many", "adfuriInterval": 5})");
    server.reply("/empty", "{}");
    ads.loadConfigFile("config/config_ad.json");
    ads.setInterstitialRatio(server.url("/tuning"));
    ads.setVideoRatio(server.url("/tuning"));
    ads.setVideoAdfurikunNativeReloadTime(server.url("/tuning"));
    test::deliverHttpReplies();
    // The text given for "nend" is no number and is left out, and "adfuriInterval" isn't taken for
    // a network.
    EXPECT_THAT(ads.interstitialRatios, ElementsAre(Pair(AdNetwork::admob, 3)));
    EXPECT_TRUE(ads.interstitialRatioLoaded && ads.videoRatioLoaded);
    EXPECT_EQ(ads.nativeVideoReloadTime, 300);

    ads.setVideoAdfurikunNativeReloadTime(server.url("/empty"));
    test::deliverHttpReplies();
    // Without the key the earlier 300 isn't kept: the time becomes 420, which is 7 * 60.
    EXPECT_EQ(ads.nativeVideoReloadTime, 420);
}

// Two ads share one picture but not their link. The stored launch numbers are negative, as a
// damaged store may have them, and must still pick an ad.
TEST_F(AdServer, TheBreakTimeDialogSurvivesADamagedCounterAndOpensOnlyWebLinks) {
    server.reply("/picture", png());
    for (const char* link : {"file:///etc/passwd", "https://games.test/last"}) {
        ads.loadImage(server.url("/picture"), link);
        // Delivered inside the loop, so that the ads are kept in the order of the links.
        test::deliverHttpReplies();
    }
    for (const int launch : {-2, -1}) {
        DataManager::getInstance().saveData(keys::kLaunchTime, launch);
        const auto dialog = stage.scene().add(UIDialogAdsRestNode::create({}));
        dialog->setPosition(Game::SCREEN_CENTER);
        dialog->showPopup(UIDialogAdsRestNode::kBreakTime);
        stage.wait(1);
        EXPECT_TRUE(test::sees(stage, "UI/RestAd/img_breaktime_ad.png"));
        EXPECT_FALSE(test::sees(stage, "UI/RestAd/img_new_app.png"));
        // The picture's address finds whichever ad is shown. Two taps leave one entry in `opened`,
        // since the file link is refused.
        test::tapOn(stage, server.url("/picture"));
        dialog->hidePopup();
    }
    EXPECT_THAT(opened, ElementsAre("https://games.test/last"));
}

TEST_F(AdServer, TheCrossPromotionShowsThisLaunchsGameOnceAndPutsTheBannersBack) {
    network.platform.on("isChinaRelease", [] { return true; });
    list({"first", "second"});
    server.reply("/second", png());
    ads.loadConfigFile("config/config_ad.json");
    ads.createBannerAnyThink(0, "banner", {}, false);
    ads.showBanner(0);
    ads.initCrossPromotionAd();
    // With the count at 4 the second game has its turn, so its picture is the only one requested.
    ads.crossPromotionLaunchCount = 4;

    // Neither this path nor "/had-its-turn" may appear among the requests: here the permission is
    // still lacking, and later the promotion has already been fetched.
    ads.createCrossPromotionAd(server.url("/not-allowed-yet"));
    ads.setHasDialogAds(true);
    Game::getInstance().loadCrossPromotion();
    test::deliverHttpReplies();
    ads.createCrossPromotionAd(server.url("/had-its-turn"));
    test::deliverHttpReplies();
    EXPECT_THAT(server.requests(),
                ElementsAre(Field(&test::LoopbackServer::Request::target, EndsWith("&cat=1&l=en&s=taptap")),
                            Field(&test::LoopbackServer::Request::target, "/second")));

    stage.wait(0.5f);
    EXPECT_EQ(network.calls.back(), "hide 0");
    test::tapOn(stage, "CrossPromotion.png");
    // A second tap right after the first must not open the link again.
    test::tapOn(stage, "CrossPromotion.png");
    stage.wait(0.5f);
    EXPECT_THAT(opened, ElementsAre("https://games.test/second"));
    EXPECT_THAT(stage.look(), IsEmpty());
    // The banner that was showing before is hidden for the promotion and shown again after it.
    EXPECT_THAT(network.calls, ElementsAre("show 0", "hide 0", "show 0"));
}

class WebAds : public AdServer {
protected:
    WebAds() {
        Settings::getInstance().set("makerDomain", std::string("127.0.0.1"));
        // The empty name between the commas must not match, or a link to any host would load in
        // place.
        Settings::getInstance().set("webAdHosts", std::string("ads.test,,more.test"));
    }

    WebView& showSlot() {
        ads.createWebViewAds(3, server.url("/page"), {320, 100}, {320, 50});
        ads.showWebViewAds(3, &stage.scene(), {}, true);
        test::deliverHttpReplies();
        // The slot's view was added last. The cast to a reference throws if that child is
        // something else.
        return dynamic_cast<WebView&>(*stage.scene().getChildren().back());
    }
};

TEST_F(WebAds, OnlyTrustedHostsLoadInPlaceAndOnlyWebLinksOpenOutside) {
    WebView& view = showSlot();
    // A host matches if it equals a listed name or ends with a dot and that name. The other links
    // carry the name in the query, at the front of a longer host, without the dot, as the user
    // before "@" or in a script.
    const struct {
        const char* link;
        bool inPlace, outside;
    } cases[] = {
        {"https://ads.test/a", true, false},
        {"https://img.more.test/a", true, false},
        {"https://other.test/?ads.test", false, true},
        {"https://ads.test.other.test/", false, true},
        {"https://badads.test/", false, true},
        {"https://ads.test@other.test/", false, true},
        {"javascript:alert('ads.test')", false, false},
    };
    for (const auto& [link, inPlace, outside] : cases) {
        EXPECT_EQ(view.onShouldStartLoading(view, link), inPlace) << link;
        // Emptied after each link, so the size is 0 or 1 and compares with the flag.
        EXPECT_EQ(std::exchange(opened, {}).size(), outside) << link;
    }
}

TEST_F(WebAds, ASlotTriesAgainAMinuteAfterAFailureOrARefusalInTheBackground) {
    WebView& view = showSlot();
    EXPECT_FALSE(view.isVisible());
    // Set only now, after showSlot() has already asked for the page in vain.
    server.reply("/page", "<p>Buy</p>");
    const auto requestsAfter = [this](float seconds) {
        stage.wait(seconds);
        test::deliverHttpReplies();
        return server.requests().size();
    };
    EXPECT_EQ(requestsAfter(59), 1);
    // 59 + 2 = 61 seconds after the failure, the second request has gone out.
    EXPECT_EQ(requestsAfter(2), 2);
    EXPECT_TRUE(view.isVisible());
    EXPECT_THAT(view.scripts(), ElementsAre(HasSubstr("viewport"), HasSubstr("scaleX = 320.000000 / (320.000000")));

    ads.pause();
    // Followed while paused, the link is refused and not opened, and the slot asks for its page
    // again a minute later.
    view.followLink("https://other.test/");
    ads.resume();
    EXPECT_EQ(requestsAfter(61), 3);
    EXPECT_THAT(opened, IsEmpty());

    ads.hideWebViewAds(3);
    // The call without a slot number must not bring back a slot that was hidden by its number.
    ads.showWebViewAds(&stage.scene(), {}, false);
    EXPECT_FALSE(ads.isWebViewAdsVisible(3) || view.getParent());
}

TEST_F(WebAds, TheIconAndTheMoreAppsPageAskInTheGamesLanguage) {
    network.platform.on("getPackageName", [] { return std::string("our.game"); });
    Settings::getInstance().set("makerServer", server.url());
    LocaleManager::getInstance().setLanguage(kTraditionalChinese);
    ads.initWebViewIcon();
    test::deliverHttpReplies();
    ads.initMoreApp();
    test::deliverHttpReplies();
    // Stops the test here if a request is missing, since the next lines index the list.
    ASSERT_THAT(server.requests(), SizeIs(2));
    // Traditional Chinese goes out as "cn" at both addresses.
    EXPECT_EQ(server.requests()[0].target, "/ad/android/house_top/?pn=our.game&l=cn");
    EXPECT_EQ(server.requests()[1].target, "/app/apps2.php?l=cn&os=android&pn=our.game");

    ads.pause();
    ads.webViewIcon->followLink("https://other.test/while-away");
    ads.resume();
    // The maker's domain stands in the path, not in the host, so the link still opens outside.
    ads.webViewIcon->followLink("https://other.test/127.0.0.1");
    EXPECT_THAT(opened, ElementsAre("https://other.test/127.0.0.1"));
}

}  // namespace
}  // namespace quorvane
