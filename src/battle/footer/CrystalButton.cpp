/*
 * Builds a tappable button with an animated picture on it, and switches that picture between still
 * and sparkling as the number of crystals passes a limit. `build` has to run before `update`,
 * which uses the picture made there.
 */
#include "battle/footer/CrystalButton.h"

#include "app/Game.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr std::string_view kStill = "UI/Crystal/crystal_01.png";
constexpr int kSparklesAbove = 30;

}  // namespace

void CrystalButton::build(Node& parent, int z, std::function<void()> onTap) {
    // The button's own picture only gives it its size: one that can be animated lies on top.
    const auto button = parent.add(Button::create(kStill, kStill), {Game::SCREEN_CENTER.x - 155, 20}, z);
    button->setAnchorPoint(anchors::bottom);
    button->getRenderer().setVisible(false);
    button->addClickEventListener(std::move(onTap));

    picture_ = button->add(Sprite::create(kStill));
    picture_->setAnchorPoint(anchors::bottomLeft);
}

void CrystalButton::update(int crystals) {
    const bool sparkles = crystals > kSparklesAbove;
    // The running animation doubles as the record of the current state, so frequent calls don't
    // restart it. At 30 crystals the picture is still, at 31 it sparkles.
    if (sparkles == picture_->hasRunningActions()) return;
    if (sparkles) {
        picture_->run(repeatForever(animate(Animation::numbered("UI/Crystal/crystal_{:02}.png", 1, 4, 0.1f))));
    } else {
        picture_->stopAllActions();
        // Stopping the animation alone would leave whichever frame was showing.
        picture_->setPicture(kStill);
    }
}

}  // namespace quorvane
