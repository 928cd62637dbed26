/*
 * Pauses and resumes TimeManager and checks the sleep time and the current time that it reports to
 * its listener. One test runs on the virtual clock, the other takes the time from a local server
 * whose replies are delivered by hand.
 */
#include "app/TimeManager.h"

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "support/LoopbackServer.h"
#include "support/Stage.h"

namespace quorvane {
namespace {

using namespace testing;

struct Listener final : TimeUpdateListener {
    MOCK_METHOD(void, onTimeUpdated, (SmartTime), (override));
    MOCK_METHOD(void, onTimeUpdateFailed, (), (override));
    MOCK_METHOD(void, onSleepTimeUpdated, (long long), (override));
};

class TimeManagerTest : public Test {
protected:
    TimeManagerTest() {
        setenv("TZ", "UTC", 1);
        tzset();
        clock.setTimeUpdateListener(&listener);
    }

    test::Stage stage;
    TimeManager& clock = TimeManager::getInstance();
    Listener listener;
    // While this lives, expectations must be met in the order they are written, so the sleep time
    // has to be reported before the new time.
    InSequence inOrder;
};

TEST_F(TimeManagerTest, MeasuresSleepOverTheNewYear) {
    EXPECT_CALL(listener, onSleepTimeUpdated(30));
    EXPECT_CALL(listener, onTimeUpdated(SmartTime{2024, 1, 1, 0, 0, 20, 20240101000020}));
    // Ten seconds before midnight UTC on New Year's Eve; 30 seconds later it is 00:00:20 in 2024.
    engine::wallclock::useVirtual(1'704'067'190);
    clock.pause();
    engine::wallclock::advance(30);
    clock.resume();
}

TEST_F(TimeManagerTest, AsksAServerOneRequestAtATime) {
    test::LoopbackServer server;
    clock.setServer(server.url("/now"));
    const auto answer = [&](const char* body, const std::function<void(TimeManager&)>& update, int status = 200) {
        server.reply("/now", body, status);
        update(clock);
        // Asked while the first request is still under way, so it must not reach the server; the
        // three requests counted below prove it.
        clock.updateTime("dropped");
        test::deliverHttpReplies();
        stage.frames(1);
    };

    answer("20171013185201", &TimeManager::pause);
    EXPECT_CALL(listener, onSleepTimeUpdated(3601));
    EXPECT_CALL(listener, onTimeUpdated(SmartTime{2017, 10, 13, 19, 52, 2, 20171013195202}));
    // From 18:52:01 to 19:52:02 are 3601 seconds, and the newline after the digits does no harm.
    answer("20171013195202\n", &TimeManager::resume);
    EXPECT_CALL(listener, onTimeUpdateFailed());
    // The body is a good time, but the status 500 alone makes the update fail.
    answer("20171013195203", &TimeManager::resume, 500);
    EXPECT_EQ(server.requests().size(), 3u);

    // A time earlier than those already received and a text without digits both leave the sleep
    // time empty.
    for (const char* untrue : {"20171013185200", "letters"}) {
        answer(untrue, &TimeManager::pause);
        EXPECT_EQ(clock.getSleepTime(), SmartTime{});
    }
}

}  // namespace
}  // namespace quorvane
