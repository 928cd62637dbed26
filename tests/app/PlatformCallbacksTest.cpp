/*
 * Results from the platform and its plugins go into Game's callbacks, some of them from another
 * thread, and the tests compare the lines that a PlatformListener records. In the other direction,
 * Game's requests end in a strict mock of GameServices, a recording url opener or a fake alert.
 * The fixture joins these ends before a test body runs and takes the mock out afterwards.
 * listener.heard() hands over what came since the last call, so its place in a test decides which
 * results are checked. The invitation tests also depend on a stored count and time, and on a clock
 * that they move themselves.
 */
#include <gmock/gmock.h>

#include "app/LocaleManager.h"
#include "engine/base/Clock.h"
#include "engine/data/Settings.h"
#include "engine/net/Url.h"
#include "engine/plugins/GameServices.h"
#include "engine/store/Preferences.h"
#include "support/FakePlatform.h"
#include "support/PlatformListener.h"
#include "support/Stage.h"

namespace quorvane {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Return;
using Calls = test::PlatformListener::Calls;
using Text = const std::string&;

constexpr const char* kCountKey = "KEY_SOCIAL_MEDIA_PROMOTION_SHOW_COUNT";
constexpr const char* kTimeKey = "KEY_SOCIAL_MEDIA_PROMOTION_TIME";
constexpr int kDay = 86400;

// The fixture wraps this in a StrictMock, so a call without an expectation fails the test. A test
// that sets no expectations thereby shows that the services were left alone.
struct MockServices : GameServices {
    MOCK_METHOD(void, signIn, (bool), (override));
    MOCK_METHOD(bool, isSignedIn, (), (override));
    MOCK_METHOD(std::string, getPlayerId, (), (override));
    MOCK_METHOD(void, submitScore, (Text, std::int64_t), (override));
    MOCK_METHOD(void, getPlayerCenteredScores, (Text, int, int, int), (override));
    MOCK_METHOD(void, showLeaderboard, (Text), (override));
    MOCK_METHOD(void, unlockAchievement, (Text), (override));
    MOCK_METHOD(void, loadAllGameData, (), (override));
};

class PlatformCallbacks : public testing::Test {
protected:
    // Runs after the members below are built, so the platform's method table and the listener
    // exist by the time handlers are put in and listening starts.
    PlatformCallbacks() {
        GameServices::install(std::make_unique<testing::StrictMock<MockServices>>());
        url::setOpener([this](Text address) {
            opened.push_back(address);
            return true;
        });
        // The six texts are kept in the order they arrive, which the ElementsAre on the alert
        // relies on. A non-empty alert is also the sign that an invitation was shown.
        platform.on("showAlert", [this](Text tag, Text title, Text message, Text cancel, Text ok, Text url) {
            alert = {tag, title, message, cancel, ok, url};
        });
        listener.listen();
    }
    // Puts plain services in the mock's place, so that calls made after this test do not land on
    // its strict expectations.
    ~PlatformCallbacks() override { GameServices::install(std::make_unique<GameServices>()); }

    // The cast holds only while the mock from the constructor is installed, so a test that
    // installs other services must not use this.
    static MockServices& services() { return static_cast<MockServices&>(GameServices::getInstance()); }

    // Clears the alert first, so that the answer tells of this call alone. The clock is not put
    // back between calls, so waits add up: 86399 seconds and then 1 make a full day.
    bool invitesAfter(int seconds) {
        alert.clear();
        wallclock::advance(seconds);
        game.showSocialMediaPromotion();
        return !alert.empty();
    }

    // Members are built in the order of declaration: the stage stands before the singletons are
    // fetched, and is torn down after the listener.
    test::Stage stage;
    desktop::MethodTable& platform = test::installFakePlatform();
    Game& game = Game::getInstance();
    Preferences& preferences = Preferences::getInstance();
    test::PlatformListener listener;
    std::vector<std::string> opened, alert;
};

TEST_F(PlatformCallbacks, NamedCallbacksFromAnotherThreadAreSortedByKeyword) {
    // Name, value and the line expected. GameShare wins over UserConsent when a name holds both,
    // and keywords are case-sensitive. Only the exact text "1" means yes, so "1 " and "true" count
    // as no. A rank is the leading number of its value: " 42nd" gives 42, a text without digits
    // gives 0, and one too large stops at the greatest 64-bit integer.
    const std::array<std::string, 3> cases[] = {
        {"GameShare", "1", "shared"},
        {"GameShare", "1 ", "not shared"},
        {"UserConsent of GameShare", "", "not shared"},
        {"UserConsent", "1", "consent true"},
        {"UserConsent", "true", "consent false"},
        {"GameCenter_Rank_x", " 42nd", "rank GameCenter_Rank_x 42"},
        {"GameCenter_Rank", "none", "rank GameCenter_Rank 0"},
        {"GameCenter_Rank", "99999999999999999999", "rank GameCenter_Rank 9223372036854775807"},
        {"gameshare", "1", "event gameshare 1"},
    };
    for (const auto& [name, value, expected] : cases) {
        // Joining first makes sure that the callback has returned before heard() looks for its
        // result.
        std::thread(Game::onCommonCallback, name, value).join();
        EXPECT_THAT(listener.heard(), ElementsAre(expected));
    }
}

TEST_F(PlatformCallbacks, OnlyAShareResultWaitsForAListener) {
    const auto raiseAll = [this] {
        for (const char* name : {"GameShare", "UserConsent", "GameCenter_Rank", "Other"})
            Game::onCommonCallback(name, "1");
        game.onRate();
        game.onReveal("a");
    };
    raiseAll();
    // The first round was raised while the listener was on but had not been heard yet; stopping
    // now drops it.
    listener.stopListening();
    EXPECT_THAT(listener.heard(), IsEmpty());

    raiseAll();
    listener.listen();
    // Of the round raised without a listener only the share result is kept, and it is heard once
    // although both rounds raised one.
    EXPECT_THAT(listener.heard(), ElementsAre("shared"));
}

TEST_F(PlatformCallbacks, ListenersAndFlagsMayChangeWhileAnotherThreadReports) {
    // How many of these calls happen depends on how the two threads interleave, so any number is
    // allowed. Without these lines the strict mock would fail on them.
    EXPECT_CALL(services(), signIn).Times(testing::AnyNumber());
    EXPECT_CALL(services(), submitScore).Times(testing::AnyNumber());
    EXPECT_CALL(services(), getPlayerCenteredScores).Times(testing::AnyNumber());
    constexpr int kRounds = 300;
    // The jthread joins when the test body ends, so the plugin's calls are over before the fixture
    // is torn down.
    const std::jthread plugin([this] {
        for (int round = 0; round < kRounds; ++round) {
            for (const char* name : {"UserConsent", "SocialMedia", "Other"}) Game::onCommonCallback(name, "1");
            game.onConnectionStatusChanged(connection::kSignedIn);
            game.onScoreSubmitted("board", 0, false, false, false);
            // A null saved game with an empty error must be accepted too.
            game.onLoadGameData(nullptr, "");
            game.onRate();
        }
    });
    for (int round = 0; round < kRounds; ++round) {
        listener.stopListening();
        game.signInGameCenter();
        game.getLeaderboardRanking("board");
        game.showSocialMediaPromotion();
        listener.listen();
        EXPECT_THAT(listener.heard(), testing::Not(testing::Contains("off the main thread")));
    }
}

TEST_F(PlatformCallbacks, EachResultOfThePluginsReachesItsOwnOperation) {
    game.onMyScore("b", 1, 2, 3);
    game.onMyScoreError("b", 1, 2, 4, "e");
    game.onPlayerCenteredScoresError("b", 1, 2, 5, "e");
    game.onIncrementalAchievementUnlocked("a");
    // This step count is cut to a whole number, 2.7 to 2, whereas onSetSteps further down passes
    // its 2.5 on unchanged.
    game.onIncrementalAchievementStep("a", 2.7);
    game.onIncrementalAchievementStepError("a", 1, 6, "e");
    game.onAchievementUnlocked("a", true);
    game.onAchievementUnlockError("a", 7, "e");
    game.onAchievementsLoaded(true, "[]");
    game.onSetSteps("a", 2.5);
    game.onSetStepsError("a", 1, 8, "e");
    game.onReveal("a");
    game.onRevealError("a", 9, "e");
    // A saved game handed over together with an error text still comes out as "loaded false e".
    const SavedGame ignored{"CloudDataJsonString", "{}"};
    game.onLoadGameData(&ignored, "e");
    game.onRate();
    game.onRemindLater();
    EXPECT_EQ(listener.heard(),
              (Calls{"score b 1 2 3", "no score b 4 e", "no rank b 5 e", "completed a", "stepped a 2",
                     "not stepped a 6 e", "unlocked a true", "not unlocked a 7 e", "achievements []", "set a 2.5",
                     "not set a 8 e", "revealed a", "not revealed a 9 e", "loaded false e", "rated", "declined"}));
}

TEST_F(PlatformCallbacks, TheFirstRankRequestSubmitsAZeroFirst) {
    const testing::InSequence order;
    // Both ways of asking for a rank submit a zero as long as no submission has been confirmed,
    // hence two calls.
    EXPECT_CALL(services(), submitScore("board", 0)).Times(2);
    game.getLeaderboardRanking("board");
    game.retrieveRanking("board");

    // Over the two confirmations that follow exactly one rank request may go out. The first
    // confirmation stays hidden from the listener, while the second, also for a zero on the same
    // board, is reported.
    EXPECT_CALL(services(), getPlayerCenteredScores("board", 2, 2, 1));
    game.onScoreSubmitted("board", 0, true, true, true);
    EXPECT_THAT(listener.heard(), IsEmpty());
    game.onScoreSubmitted("board", 0, false, true, false);
    EXPECT_THAT(listener.heard(), ElementsAre("submitted board 0 false true false"));

    // With the zero confirmed, the rank is asked for directly; a third submitScore would break the
    // Times(2) above.
    EXPECT_CALL(services(), getPlayerCenteredScores("board", 2, 2, 1));
    game.getLeaderboardRanking("board");
}

TEST_F(PlatformCallbacks, ARankComesOnlyFromOneEntryWithANumber) {
    // Only the first two replies give a rank. 9007199254740993 is 2^53 + 1, which a double cannot
    // hold, so it shows that whole numbers are not read through one; 5.9 is cut to 5. The others
    // fail for having two entries or none, no array around the object, no object in the array, no
    // rank, a rank given as text, or a missing bracket.
    for (const char* reply : {R"([{"rank":9007199254740993}])", R"([{"rank":5.9}])", R"([{"rank":1},{"rank":2}])", "[]",
                              R"({"rank":1})", "[1]", R"([{"score":1}])", R"([{"rank":"1"}])", R"([{"rank":1})"})
        game.onPlayerCenteredScores("b", 2, 2, reply);
    EXPECT_THAT(listener.heard(), ElementsAre("rank GameCenter_Rank_b 9007199254740993", "rank GameCenter_Rank_b 5"));
}

TEST_F(PlatformCallbacks, TheLeaderboardSignsInFirst) {
    EXPECT_CALL(services(), isSignedIn).WillOnce(Return(false)).WillRepeatedly(Return(true));
    EXPECT_CALL(services(), signIn(true));
    game.showLeaderboard("board", false);
    // Signing in reports the status but does not open the leaderboard by itself: the strict mock
    // has no expectation for that yet, so the caller has to ask again.
    game.onConnectionStatusChanged(connection::kSignedIn);
    EXPECT_THAT(listener.heard(), ElementsAre("status 1000"));

    EXPECT_CALL(services(), showLeaderboard("board"));
    game.showLeaderboard("board", false);
    // With true as the second argument the board's name is replaced by an empty one.
    EXPECT_CALL(services(), showLeaderboard(""));
    game.showLeaderboard("board", true);
}

TEST_F(PlatformCallbacks, TheChinaEditionHasNoServicesAndNoStore) {
    // The edition is switched while nobody listens, so that listen() runs under the new setting;
    // the null listeners checked below depend on that order.
    listener.stopListening();
    platform.on("isChinaRelease", [] { return true; });
    // With a store set, the empty list of opened pages is due to the edition and not to a missing
    // address.
    Settings::getInstance().set("storeServer", std::string("https://store.test"));
    listener.listen();
    game.signInGameCenter();
    game.getLeaderboardRanking("board");
    game.showLeaderboard("board", false);
    game.unlockAchievement("a");
    game.loadFromCloud();
    game.review();

    EXPECT_FALSE(game.isSignedInGameCenter() || game.processing || game.rankingPending);
    EXPECT_FALSE(game.gameCenterListener || game.storeReviewListener);
    EXPECT_EQ(game.getGameCenterAccountId(), "");
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(PlatformCallbacks, ReviewOpensTheEscapedStorePageOnceAStoreIsSet) {
    platform.on("getPackageName", [] { return std::string("a.b&c=d"); });
    // Without a store address no page opens, yet the listener still hears "rated", which is why
    // two are expected for one page.
    game.review();
    Settings::getInstance().set("storeServer", std::string("https://store.test"));
    game.review();
    // Escaping & and = keeps the package name inside the id parameter instead of starting another
    // one.
    EXPECT_THAT(opened, ElementsAre("https://store.test/store/apps/details?id=a.b%26c%3Dd"));
    EXPECT_THAT(listener.heard(), ElementsAre("rated", "rated"));
}

TEST_F(PlatformCallbacks, TheInvitationComesThreeTimesAtGrowingIntervals) {
    // The first call shows nothing, however much time has passed, and starts the first wait.
    EXPECT_FALSE(invitesAfter(9 * kDay));
    for (int days = 1; days <= 3; ++days) {
        // The waits are one, two and three days, counted from the start or the last invitation. A
        // call one second early is refused without starting the wait again, so the next second is
        // enough.
        EXPECT_FALSE(invitesAfter(days * kDay - 1));
        EXPECT_TRUE(invitesAfter(1));
    }
    EXPECT_THAT(alert,
                ElementsAre("SocialMedia", LocalizedString("TEXT_APP_NAME"),
                            LocalizedString("TEXT_SOCIAL_MEDIA_PROMOTION_MESSAGE"), LocalizedString("TEXT_CANCEL"),
                            LocalizedString("TEXT_OK"), LocalizedString("URL_SOCIAL_MEDIA_PROMOTION_PAGE")));
    EXPECT_EQ(preferences.getString(kTimeKey), std::to_string(wallclock::now()));
    EXPECT_FALSE(invitesAfter(99 * kDay));
}

TEST_F(PlatformCallbacks, TheInvitationSurvivesBadAndOlderCountersAndEndsWithAYes) {
    preferences.setString(kCountKey, "-1");
    preferences.setString(kTimeKey, "garbage");
    // A negative count and an unreadable time are treated as a fresh start: the count becomes 0
    // and nothing is shown.
    EXPECT_FALSE(invitesAfter(0));
    EXPECT_EQ(preferences.getString(kCountKey), "0");

    // A count stored as an integer instead of text is read as well. A count of 1 asks for two
    // days, so the first day is refused and the second accepted.
    preferences.setInt(kCountKey, 1);
    EXPECT_FALSE(invitesAfter(kDay));
    EXPECT_TRUE(invitesAfter(kDay));

    // A "0" leaves the count at 2, so later invitations stay possible; a "1" ends them for good.
    Game::onCommonCallback("SocialMedia", "0");
    EXPECT_EQ(preferences.getString(kCountKey), "2");
    Game::onCommonCallback("SocialMedia", "1");
    EXPECT_FALSE(invitesAfter(99 * kDay));
}

TEST_F(PlatformCallbacks, AnInvitationTimeAfterNowPutsTheNextOffOnlyByItsOwnWait) {
    // A hundred years are 3,153,600,000 seconds, more than a 32-bit int holds, hence the 64-bit
    // factor at the front. The first call gives up the future time and counts one day from now.
    preferences.setString(kTimeKey, std::to_string(wallclock::now() + std::int64_t{100} * 365 * kDay));
    EXPECT_FALSE(invitesAfter(0));
    EXPECT_FALSE(invitesAfter(kDay - 1));
    EXPECT_TRUE(invitesAfter(1));
}

}  // namespace
}  // namespace quorvane
