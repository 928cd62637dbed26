#include <algorithm>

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

bool GameNode::keepCasinoSignAside(bool meets) {
    const float foot = casinoSignBox().bottom();
    // Once it has given way it stays aside until the field brings it back below where it met them: the boss's own
    // frame strolls beside it, and would otherwise take it away and give it back with every stroll.
    if (signAsideSince_ && foot >= *signAsideSince_) return true;
    signAsideSince_.reset();
    if (meets) signAsideSince_ = foot;
    return meets;
}

}  // namespace quorvane
