#pragma once

#include <vector>

#include "desktop/Host.h"
#include "engine/render/DrawList.h"

namespace quorvane::drive {

struct Showing;

/// Someone with a finger, eyes and a clock: all that the driver can do to the game.
class Player {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Without a showing, frames are not drawn and take no real time.
    Player(desktop::Host& host, Showing* showing) : host_(host), showing_(showing) {}

    void frame(double seconds = 1.0 / kFramesPerSecond);
    void wait(double seconds, double framesPerSecond = kFramesPerSecond);
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    void away(double seconds);
    /// Back to front.
    std::vector<engine::Sighting> look() const;

    /// The game time that the frames have covered.
    double secondsPlayed() const { return secondsPlayed_; }

private:
    void waitForReplies();

    desktop::Host& host_;
    Showing* showing_;
    double secondsPlayed_ = 0;
    int unansweredRequests_ = 0;
};

}  // namespace quorvane::drive
