#include "drive/Player.h"

#include "drive/Showing.h"
#include "engine/base/Clock.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"

namespace quorvane::drive {

using namespace engine;

void Player::frame(double seconds) {
    Director& director = Director::getInstance();
    if (!showing_) {
        director.waitForScreenshots();
        waitForReplies();
    }
    wallclock::advance(seconds);
    secondsPlayed_ += seconds;
    // The game stands still while it says what it lost as it closes, and while a share's notice holds it.
    if (!host_.standsStill()) director.step(static_cast<float>(seconds));
    if (showing_) showing_->finishFrame(seconds);
}

/// Frames fly by far faster than a server answers, so a reply is given the time to arrive by the next one.
/// A server that keeps silent is waited for once.
void Player::waitForReplies() {
    constexpr std::chrono::seconds patience(2);
    HttpClient& http = HttpClient::getInstance();
    if (http.pendingCount() > unansweredRequests_) http.waitUntilIdle(patience);
    unansweredRequests_ = http.pendingCount();
}

void Player::wait(double seconds, double framesPerSecond) {
    for (auto frames = std::llround(seconds * framesPerSecond); frames > 0; --frames) frame(1 / framesPerSecond);
}

void Player::tap(Vec2 point) {
    drag(point, point, 0);
}

void Player::drag(Vec2 from, Vec2 to, double seconds) {
    Director& director = Director::getInstance();
    const auto steps = std::max(1LL, std::llround(seconds * kFramesPerSecond));
    director.touchBegan(from);
    for (long long i = 1; i <= steps; ++i) {
        director.touchMoved(i == steps ? to : from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        frame();
    }
    director.touchEnded(to);
    frame();
}

void Player::away(double seconds) {
    host_.enterBackground();
    wallclock::advance(seconds);
    host_.enterForeground();
    if (showing_) showing_->stopwatch.stop();
}

std::vector<Sighting> Player::look() const {
    DrawList list;
    Director::getInstance().draw(list, true);
    return list.sightings();
}

}  // namespace quorvane::drive
