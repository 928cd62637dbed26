/*
 * Tests the desktop replacement for the phone's services: locale, device facts, notifications,
 * sharing, dialogs, game services and cloud saves. The fixture installs the platform, connects it
 * to the game and listens to what the game reports. Tests act through the bridge or the game,
 * answer dialogs by tapping on a stage, and then compare the reports. Installing the platform a
 * second time plays the part of a restart and shows what was really kept.
 */
#include "desktop/platform/DesktopPlatform.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "app/ContentTables.h"
#include "app/LocaleManager.h"
#include "bridge/CommonFunction.h"
#include "engine/base/Missing.h"
#include "engine/data/Settings.h"
#include "engine/files/FileUtils.h"
#include "engine/net/Url.h"
#include "engine/plugins/Configuration.h"
#include "engine/plugins/GameServices.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "support/LoopbackServer.h"
#include "support/PlatformListener.h"
#include "support/Sight.h"

namespace quorvane::desktop {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(SystemLocale, GivesTheLanguageAndTheCountry) {
    // LC_MESSAGES ranks between LC_ALL and LANG, so a value from the machine running the test
    // would hide the LANG fallback.
    unsetenv("LC_MESSAGES");
    setenv("LANG", "fr_FR", 1);
    const std::pair<const char*, const char*> cases[] = {
        {"ja_JP.UTF-8", "ja JP"}, {"de_DE@euro", "de DE"}, {"eo", "eo "},
        {"es_419", "es "},        {"C.UTF-8", "en "},      {"", "fr FR"}};
    // The encoding and the part after @ are dropped, and a numeric region such as 419 gives no
    // country. The C locale counts as English and does not fall back to LANG.
    for (const auto& [locale, expected] : cases) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(systemLanguage() + " " + systemCountry(), expected);
    }
}

class Desktop : public testing::Test {
protected:
    Desktop() {
        launchPlatform();
        listener.listen();
        // Addresses are recorded instead of opened, and the true reports success to the caller.
        url::setOpener([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
    }
    // A test also fails if anything was noted as missing while it ran.
    ~Desktop() override { EXPECT_THAT(missing::names(), IsEmpty()); }

    /// Anew each time, as at a later launch.
    void launchPlatform() {
        // Comes first, because the receivers below have to be connected to the newly installed
        // platform.
        installPlatform({.language = "en", .country = "JP"});
        bridge.setCommonCallback(Game::onCommonCallback);
        plugins::configure(files.readText("config/config_plugin.json"));
        ReviewPrompt::getInstance().setListener(&game);
        GameServices::getInstance().setListener(&game);
        GameServices::getInstance().init();
    }

    // Expects exactly one report, so earlier ones must already have been taken with `heard()`,
    // which also empties the list.
    void signIn() {
        game.signInGameCenter();
        EXPECT_THAT(listener.heard(), ElementsAre("status 1000"));
    }

    bool sees(const std::string& text) { return test::sees(stage, text); }

    void choose(const std::string& label) {
        stage.wait(0.3f);
        test::tapOn(stage, label);
    }

    // The folder must exist, or the iterator throws, so call this only after a successful share.
    // The order of the paths is not defined.
    std::vector<std::string> screenshots() {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::directory_iterator(files.getWritablePath() + "screenshots"))
            paths.push_back(entry.path());
        return paths;
    }

    test::Stage stage;
    FileUtils& files = FileUtils::getInstance();
    CommonFunction& bridge = CommonFunction::getInstance();
    Game& game = Game::getInstance();
    test::PlatformListener listener;
    std::vector<std::string> opened;
};

TEST_F(Desktop, KnowsTheDeviceAndEndsTheAppSessionInTheBackground) {
    EXPECT_EQ(bridge.getCountryCode(), "JP");
    EXPECT_EQ(bridge.getPackageName(), "com.larkmoor.quorvane2");
    EXPECT_EQ(bridge.getADID(), "");
    EXPECT_GT(bridge.getMemorySize(), 0);
    EXPECT_GT(bridge.getCurrentTime(), 0);
    Settings::getInstance().set("tablet", true);
    EXPECT_TRUE(bridge.isTablet());
    EXPECT_FALSE(bridge.isChinaRelease());

    bridge.setAppSession(true);
    EXPECT_TRUE(bridge.getAppSession());
    platformEnteredBackground();
    EXPECT_FALSE(bridge.getAppSession());
}

TEST_F(Desktop, KeepsNotificationsInAList) {
    bridge.scheduleNotification("FEVER", "Come back", 60, 1, false, 0);
    bridge.scheduleNotification("MORALE", "Cheer them", 60, 1, true, 5);
    bridge.cancelNotification("MORALE");
    EXPECT_TRUE(bridge.isNotificationScheduled("FEVER"));
    EXPECT_FALSE(bridge.isNotificationScheduled("MORALE"));
    EXPECT_THAT(bridge.getScheduledNotifications(), testing::HasSubstr("Come back"));
    bridge.cancelAllNotifications();
    EXPECT_FALSE(bridge.isNotificationScheduled("FEVER"));
}

// Only the first address has a reply. A failure adds nothing to `reached`, so the final comparison
// demands exactly one success.
TEST_F(Desktop, ChecksAConnectionForTheBridge) {
    // Static so that the receiver can use it without a capture.
    static std::string reached;
    test::LoopbackServer server;
    server.reply("/", "");
    bridge.setNetworkCallback([](bool success, const std::string& url) { reached += success ? url : ""; });
    bridge.checkNetworkConnection(server.url("/"));
    bridge.checkNetworkConnection(server.url("/missing"));
    test::deliverHttpReplies();
    EXPECT_EQ(reached, server.url("/"));
}

// The button lies under each alert and is tapped every time, yet only the last tap, with no alert
// left, may count. Of the four cases only the second may open its address: the first is refused,
// and the last two are accepted but hold no real link.
TEST_F(Desktop, AnAlertBlocksTheGameAndOpensOnlyAnAcceptedRealLink) {
    int taps = 0;
    stage.scene().add(Button::create("desktop/button.png"), {320, 100})->addClickEventListener([&taps] { ++taps; });
    const std::array<std::string, 3> cases[] = {{"https://larks.test/", "Never", "0"},
                                                {"https://larks.test/", "Gladly", "1"},
                                                {"https://example.com/larkmoor", "Gladly", "1"},
                                                {"", "Gladly", "1"}};
    for (const auto& [link, choice, value] : cases) {
        bridge.showAlert("Tag", "Title", "Message", "Never", "Gladly", link);
        stage.tap({320, 100});
        choose(choice);
        EXPECT_THAT(listener.heard(), ElementsAre("event Tag " + value));
    }
    EXPECT_THAT(opened, ElementsAre("https://larks.test/"));
    stage.tap({320, 100});
    EXPECT_EQ(taps, 1);
}

TEST_F(Desktop, SharingKeepsEveryPictureAndShowsWhere) {
    ASSERT_TRUE(files.writeFile("screenshot.png", "pixels"));
    bridge.setGameShareInfo("", "", "", files.getWritablePath() + "screenshot.png");
    bridge.showGameShare();
    // The copy gets a path of its own, which the note on the screen must show.
    const std::string kept = screenshots().at(0);
    EXPECT_EQ(files.readText(kept), "pixels");
    EXPECT_TRUE(sees(kept));
    // A tap beside the note closes it.
    stage.tap({20, 20});
    EXPECT_THAT(stage.look(), IsEmpty());

    // This picture is given by a relative name, not by a path in the writable folder. It must be
    // added beside the first one and not replace it.
    bridge.setGameShareInfo("", "", "", "share.png");
    bridge.showGameShare();
    EXPECT_EQ(screenshots().size(), 2);
    EXPECT_THAT(listener.heard(), ElementsAre("shared", "shared"));
}

TEST_F(Desktop, SharingFailsUnlessTheFileWasWritten) {
    bridge.setGameShareInfo("", "", "", files.getWritablePath() + "absent.png");
    bridge.showGameShare();

    // A file now occupies the folder's name, so the folder cannot be created. Writing it works
    // only if the failed share above left no folder behind.
    ASSERT_TRUE(files.writeFile("screenshots", "a file where the folder should go"));
    bridge.setGameShareInfo("", "", "", "share.png");
    bridge.showGameShare();
    EXPECT_THAT(listener.heard(), ElementsAre("not shared", "not shared"));
    EXPECT_TRUE(sees(LocalizedString("TEXT_DESKTOP_SHARE_FAILED")));
}

// Putting the review off also counts as having been asked, so the second unforced request shows
// nothing.
TEST_F(Desktop, TheReviewPromptComesOnceUnlessForced) {
    game.showReview(false);
    choose(LocalizedString("TEXT_DESKTOP_REVIEW_LATER"));
    game.showReview(false);
    EXPECT_THAT(stage.look(), IsEmpty());
    game.showReview(true);
    choose(LocalizedString("TEXT_DESKTOP_REVIEW_RATE"));
    EXPECT_THAT(listener.heard(), ElementsAre("declined", "rated"));
}

TEST_F(Desktop, TheOnePlayerRanksFirstAndKeepsTheBestScore) {
    signIn();
    // The player ranks first even before any score has been submitted.
    game.getLeaderboardRanking("board");
    EXPECT_THAT(listener.heard(), ElementsAre("rank GameCenter_Rank_board 1"));
    game.submitScore("board", 70);
    game.submitScore("board", 50);
    // Discards the reports of the two scores, because signIn expects to hear nothing but its own.
    listener.heard();

    launchPlatform();
    signIn();
    // The 1 and 2 come back unchanged in the report. The 70 shows that the later, lower score did
    // not replace the best one and that it outlived the restart.
    game.retrieveScore("board", 1, 2);
    EXPECT_THAT(listener.heard(), ElementsAre("score board 1 2 70"));
    game.showLeaderboard("board", false);
    EXPECT_TRUE(sees("70"));
}

TEST_F(Desktop, AchievementsNeedASignInAndStayUnlocked) {
    game.unlockAchievement("qv2_ach_012");
    EXPECT_THAT(listener.heard(), ElementsAre("not unlocked qv2_ach_012 1 Not signed in"));
    signIn();
    game.unlockAchievement("qv2_ach_012");
    game.incrementAchievement("qv2_ach_001", 1);
    EXPECT_THAT(listener.heard(),
                ElementsAre("unlocked qv2_ach_012 true", "stepped qv2_ach_001 1", "completed qv2_ach_001"));

    launchPlatform();
    signIn();
    // Unlocking again still succeeds, but false now says that it was not new.
    game.unlockAchievement("qv2_ach_012");
    EXPECT_THAT(listener.heard(), ElementsAre("unlocked qv2_ach_012 false"));
    game.showAchievements();
    // Names are counted from zero, so the id ending in 012 has index 11.
    EXPECT_TRUE(sees(achievementName(11)) && sees(LocalizedString("TEXT_DESKTOP_UNLOCKED")));
}

TEST_F(Desktop, TheCloudSaveGoesRound) {
    DataManager& store = DataManager::getInstance();
    signIn();
    store.saveData("COINS", 123);
    store.saveDataToCloud();
    EXPECT_THAT(listener.heard(), ElementsAre("saved true "));

    // The local value is changed so that 123 can later come only from the cloud copy.
    store.saveData("COINS", 0);
    launchPlatform();
    signIn();
    // A wrong code must fail and leave the local value untouched, hence the 0 below.
    store.loadDataFromCloud(listener.cloudCode + 1);
    EXPECT_THAT(listener.heard(), ElementsAre("loaded false "));
    EXPECT_EQ(store.loadData("COINS", -1), 0);
    store.loadDataFromCloud(listener.cloudCode);
    EXPECT_THAT(listener.heard(), ElementsAre("loaded true "));
    EXPECT_EQ(store.loadData("COINS", -1), 123);
}

TEST_F(Desktop, ACloudSaveThatCannotBeWrittenFails) {
    // A folder now stands where the file belongs. The folder inside it keeps it from being empty,
    // so a rename cannot replace it either.
    std::filesystem::create_directories(files.getWritablePath() + "game-services.json/in the way");
    signIn();
    DataManager::getInstance().saveDataToCloud();
    EXPECT_THAT(listener.heard(), ElementsAre(testing::StartsWith("saved false")));
}

}  // namespace
}  // namespace quorvane::desktop
