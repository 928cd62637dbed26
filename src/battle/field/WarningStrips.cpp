/*
 * Stacks strips along both edges of the screen and runs them as two endless belts, the right one
 * up and the left one down. `advance` moves them one step a call and does nothing while the holder
 * is hidden, so they go on from where they stopped.
 */
#include "battle/field/WarningStrips.h"

#include "app/Game.h"
#include "engine/scene/Sprite.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kStripHeight = 48;
constexpr float kPointsPerFrame = 3;

}  // namespace

WarningStrips::WarningStrips(Handle<Node> holder) : holder_(std::move(holder)) {
    const float count = (Game::SCREEN_SAFE_TOP - 95) / kStripHeight + 1;
    // A fraction in `count` adds a row: 20.5 gives rows 0 to 20.
    for (int row = 0; row < count; ++row) {
        // The pictures are named after the way that they face.
        const auto right = Sprite::create("effects/warning_loop_left.png");
        const auto left = Sprite::create("effects/warning_loop_right.png");
        const float y = (row - 0.5f) * right->height();
        rightStrips.push_back(holder_->add(right, {Game::SCREEN_SIZE.width - right->width() / 2, y}));
        leftStrips.push_back(holder_->add(left, {left->width() / 2, y}));
    }
    setShown(false);
}

void WarningStrips::setShown(bool shown) {
    holder_->setVisible(shown);
}

void WarningStrips::advance() {
    if (!holder_->isVisible()) return;
    const float height = rightStrips.front()->height();
    const float loop = height * static_cast<float>(rightStrips.size());
    for (const auto& strip : rightStrips) {
        const float y = strip->getPositionY() + kPointsPerFrame;
        // Going back by the whole loop keeps the overshoot, and so the spacing: with 21 strips of
        // 48 the loop is 1008, and a strip at 987, past 984, goes to -21.
        strip->setPositionY(y > loop - height / 2 ? y - loop : y);
    }
    for (const auto& strip : leftStrips) {
        const float y = strip->getPositionY() - kPointsPerFrame;
        strip->setPositionY(y < -height / 2 ? y + loop : y);
    }
}

}  // namespace quorvane
