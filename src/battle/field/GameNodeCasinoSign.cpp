#include <algorithm>
#include <utility>

#include "app/Game.h"
#include "battle/LayerManager.h"
#include "battle/boss/BossAI.h"
#include "battle/field/GameNode.h"
#include "battle/field/Scenery.h"
#include "engine/action/Actions.h"
#include "engine/ui/Menu.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kCasinoSignClearance = 4;

}  // namespace

void GameNode::addCasinoButton() {
    casinoButton = MenuItemImage::create("UI/btn_cosino.png", "UI/btn_cosino.png", [this] { consinoBtnCallback(); });
    // From the middle, since the citadel's picture is wider than a phone's screen.
    Node& citadel = scenery_->citadelOverlay();
    casinoButton->setPosition({citadel.width() / 2 - 240, 180});
    const auto tilt = [](float angle) { return rotateTo(0.05f, angle); };
    casinoButton->run(repeatForever(sequence(delay(2), tilt(-10), tilt(0), tilt(10), tilt(0))));
    citadel.add(Menu::create({casinoButton}));
}

void GameNode::keepCasinoButtonRightOf(float x) {
    // The battle node is as wide as the screen and stands at its left edge, so the citadel's box is in screen points.
    const float citadelLeft = scenery_->citadelOverlay().getBoundingBox().left();
    const float least = x + kCasinoSignClearance + casinoButton->width() / 2 - citadelLeft;
    casinoButton->setPositionX(std::max(casinoButton->getPositionX(), least));
}

Rect GameNode::casinoSignBox() const {
    // Untilted, so that the sign does not blink as it rocks.
    const Vec2 centre = scenery_->citadelOverlay().convertToWorldSpace(casinoButton->getPosition());
    return {centre - Vec2(casinoButton->width() / 2, casinoButton->height() / 2), casinoButton->getContentSize()};
}

bool GameNode::isCasinoButtonUnder(const Rect& screenBox) const {
    return !casinoSignBox().intersection(screenBox).empty();
}

bool GameNode::casinoSignGivesWayToHitPoints(const Rect& pinnedFrame, const Rect& band) {
    const Rect sign = casinoSignBox();
    const bool sinking = sign.bottom() < std::exchange(signFoot_, sign.bottom());
    // Once it has given way it stays aside until the field brings it back below where it met them: the boss's own
    // frame strolls beside it, and would otherwise take it away and give it back with every stroll.
    if (signGaveWayAt_ && sign.bottom() >= *signGaveWayAt_) return true;
    signGaveWayAt_.reset();

    const Rect aboveBand(0, band.bottom(), Game::SCREEN_SIZE.width, Game::SCREEN_SIZE.height);
    const bool meets = isCasinoButtonUnder(layerManager->boss->hpFrameArea()) || isCasinoButtonUnder(pinnedFrame) ||
                       isCasinoButtonUnder(aboveBand);
    // The boss's frame follows a scroll a frame late, so it may meet a sign that is sinking away from it only then.
    if (meets && !sinking) signGaveWayAt_ = sign.bottom();
    return meets;
}

}  // namespace quorvane
