/*
 * Checks how the notification switch, the haptic switch and the connection check behave towards
 * the platform, the preferences and a local HTTP server. The managers and the preferences are
 * singletons, so a test sets the state it needs and reads the effect back through recorded calls
 * or stored keys. In the connection tests the fixture is itself the listener: a check starts a
 * request, and its outcome reaches the fixture when the scheduler is updated.
 */
#include <gmock/gmock.h>

#include <thread>

#include "bridge/HapticManager.h"
#include "bridge/NetworkManager.h"
#include "bridge/NotificationManager.h"
#include "engine/base/Scheduler.h"
#include "engine/store/Preferences.h"
#include "support/FakePlatform.h"
#include "support/LoopbackServer.h"

namespace quorvane {
namespace {

using engine::Preferences;
using testing::ElementsAre;

// The platform's answers read `permitted` by reference, so the test can withdraw the permission
// halfway through. The order in `calls` matters too: switching off unregisters first and then
// cancels what was scheduled.
TEST(Notifications, TheSwitchHoldsBackSchedulingAndFollowsThePermission) {
    bool permitted = true;
    std::vector<std::string> calls;
    auto& platform = test::installFakePlatform();
    platform.on("registerNotification", [&] { return permitted; });
    platform.on("checkNotificationPermission", [&] { return permitted; });
    platform.on("unregisterNotification", [&] { calls.emplace_back("unregister"); });
    platform.on("cancelAllNotifications", [&] { calls.emplace_back("cancel all"); });
    platform.on("scheduleNotification",
                [&](const std::string& id, const std::string&, int, int, bool, int) { calls.push_back(id); });
    // The fallback is true, so a false result proves that the switch was really written as off.
    const auto stored = [] { return Preferences::getInstance().getBool("KEY_NOTIF", true); };

    NotificationManager& notifications = NotificationManager::getInstance();
    notifications.scheduleNotification("while on", "", 1, 0, false, 0);
    EXPECT_FALSE(notifications.setNotification(false));
    notifications.scheduleNotification("while off", "", 1, 0, false, 0);
    EXPECT_THAT(calls, ElementsAre("while on", "unregister", "cancel all"));
    EXPECT_EQ(notifications.getScheduledNotifications(), "NotificationManager: Notifications is OFF or no permission.");
    EXPECT_FALSE(stored());

    EXPECT_TRUE(notifications.setNotification(true));
    EXPECT_TRUE(stored());

    // Merely asking for the switch without the permission stores it as off. That is why the last
    // check is still false after the permission has come back: the user has to switch it on again.
    permitted = false;
    EXPECT_FALSE(notifications.getNotification());
    EXPECT_FALSE(stored());
    EXPECT_FALSE(notifications.setNotification(true));
    permitted = true;
    EXPECT_FALSE(notifications.getNotification());
}

TEST(Haptics, TheSwitchIsKeptAndCommittedAtOnce) {
    Preferences& store = Preferences::getInstance();
    store.setBool("KEY_HAPTIC", false);
    EXPECT_FALSE(HapticManager::getInstance().getHaptic());
    HapticManager::getInstance().setHaptic(true);
    EXPECT_TRUE(store.getBool("KEY_HAPTIC"));
    // No frame ends in this test, so the commit must have happened within the calls above.
    EXPECT_EQ(store.commitCount(), 1) << "the switch waited for the end of a frame";
}

class Reachability : public testing::Test, public NetworkConnectionListener {
protected:
    Reachability() { network.setListener(this); }

    void onNetworkConnectionSuccess(const std::string& url) override { results.push_back("up " + url); }
    void onNetworkConnectionFailed(const std::string& url) override { results.push_back("down " + url); }

    // Replies are passed on by the scheduler, so one update has to follow before `results` can be
    // read.
    static void deliver() {
        test::deliverHttpReplies();
        engine::Scheduler::getInstance().update(0);
    }

    NetworkManager& network = NetworkManager::getInstance();
    test::LoopbackServer server;
    std::vector<std::string> results;
};

TEST_F(Reachability, OnlyAWholeGoodReplyCounts) {
    // The body is deliberately not JSON: a complete reply with a good status counts, whatever it
    // says.
    server.reply("/fine", "not JSON");
    server.reply("/broken", "", 500);
    server.cutOff("/cut", "half");
    const std::pair<std::string, std::string> cases[] = {{"up ", server.url("/fine?a=1")},
                                                         {"down ", server.url("/broken")},
                                                         {"down ", server.url("/cut")},
                                                         {"down ", "no address"}};
    for (const auto& [outcome, url] : cases) {
        network.checkConnection(url);
        deliver();
        // Emptying `results` in the same step keeps each case to its own single outcome. The
        // address must come back unchanged, query included.
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(outcome + url));
    }
    const auto request = server.requests().at(0);
    // The body is appended so that the comparison also fails if the request carried one.
    EXPECT_EQ(request.method + " " + request.target + request.body, "GET /fine?a=1");

    // The listener is removed while the check is under way, so the outcome must be dropped without
    // a call through the null listener.
    network.checkConnection(server.url("/fine"));
    network.setListener(nullptr);
    deliver();
    EXPECT_TRUE(results.empty());
}

TEST_F(Reachability, ASilentServerHoldsUpNeitherTheMainThreadNorAnotherCheck) {
    const std::string silent = server.url("/silent"), fine = server.url("/fine");
    server.neverAnswer("/silent");
    server.reply("/fine", "");
    network.checkConnection(silent);
    network.checkConnection(fine);
    // The silent check was started first, so a queue would keep the second from ever answering.
    // The loop has no limit of its own and ends only when some outcome arrives.
    while (results.empty()) {
        engine::Scheduler::getInstance().update(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_THAT(results, ElementsAre("up " + fine));
}

}  // namespace
}  // namespace quorvane
