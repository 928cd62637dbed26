#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace quorvane::desktop {

/// What the desktop shows for an interstitial or a rewarded video: a card over everything, which says that it stands
/// in for one, counts down and goes. Its close button ends it early.
class StandInCard final : public engine::Node {
public:
    struct Content {
        /// Keys of the text table.
        const char *title, *message;
        int seconds;
    };

    StandInCard(const Content& content, std::function<void(bool seenToTheEnd)> onEnd);

    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void addTexts(engine::Node& panel, const Content& content);
    void countDown(int secondsLeft);
    void end(bool seenToTheEnd);

    std::function<void(bool)> onEnd_;
    engine::Handle<engine::Label> countdown_;
};

}  // namespace quorvane::desktop
