/*
 * Keeps the summon's charge as a number and mirrors it in a bar. A tap adds to it and restarts a
 * countdown on `node_`; when that runs out, the charge drains point by point, and the bar hides
 * once it is empty. `setPower` is the way to change the charge, as it keeps number and bar in
 * step.
 */
#include "battle/footer/PowerBar.h"

#include "app/Game.h"
#include "engine/action/Actions.h"
#include "engine/ui/ProgressBar.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kPowerPerTap = 5, kFullPower = 100;
constexpr float kSecondsBeforeDraining = 3, kSecondsPerPoint = 0.5f;

}  // namespace

void PowerBar::build(Node& parent, int z) {
    node_ = parent.add(Node::create(), z);
    const auto frame = node_->add(Sprite::create("UI/summon_power_frame.png"));
    frame->setPosition({Game::SCREEN_CENTER.x, frame->height() / 2 + 120});
    fullBar_ = node_->add(Sprite::create("UI/summon_power_bar_full.png"), frame->getPosition(), 1);
    bar_ = node_->add(ProgressBar::create("UI/summon_power_bar.png"), frame->getPosition() + Vec2{20, 0}, 2);
    hide();
}

bool PowerBar::charge() {
    node_->setVisible(true);
    // Cancels the earlier countdown, so there is one drain at a time however fast the taps come.
    node_->stopAllActions();
    drainAfter(kSecondsBeforeDraining);
    setPower(power + kPowerPerTap);

    // Not a test for equality: after some draining a tap can lead from 98 to 103.
    const bool full = power >= kFullPower;
    fullBar_->setVisible(full);
    return full;
}

void PowerBar::spend() {
    // The countdown goes on, and hides the bar when it finds no charge.
    setPower(0);
}

void PowerBar::hide() {
    node_->setVisible(false);
    fullBar_->setVisible(false);
}

void PowerBar::clear() {
    setPower(0);
    node_->stopAllActions();
    hide();
}

void PowerBar::drainAfter(float seconds) {
    node_->run(after(seconds, [this] { setLoopCannonCourtCallback(); }));
}

void PowerBar::setLoopCannonCourtCallback() {
    // A charge of 5 drops to 4 after 3 seconds, reaches 0 after 5, and the bar goes half a second
    // later.
    if (!isCharged()) return hide();
    setPower(power - 1);
    drainAfter(kSecondsPerPoint);
}

void PowerBar::setPower(int percent) {
    power = percent;
    bar_->setPercentage(static_cast<float>(percent));
}

}  // namespace quorvane
