/*
 * Keeps one hit-point frame under the header and a separate node for the numbers floating by it.
 * show makes the frame on its first call, and the numbers can be hidden together or one by one
 * without touching it.
 */
#include "scenes/hud/BossHpDisplay.h"

#include "battle/boss/BossHpFrame.h"
#include "battle/boss/FloatingNumber.h"
#include "engine/action/Actions.h"
#include "engine/base/Saturate.h"
#include "engine/text/DigitLabel.h"
#include "scenes/main/ZOrder.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kFloatingX = 100, kFloatingDrop = 23, kSink = -40;

}  // namespace

BossHpDisplay::BossHpDisplay(Node& scene, const Rect& header)
    : scene_(scene),
      top_(header.center().x - 2, header.bottom()),
      numbers(scene.add(Node::create(), mainZ::kFloatingNumbers)) {}

void BossHpDisplay::show(std::int64_t hp, std::int64_t maxHp, bool visible) {
    // The frame is built for one maximum, so another maximum needs a new frame. It is made even
    // while hidden, which gives frameArea its answer.
    if (!hpFrame || maxHp != maxHp_) {
        if (hpFrame) hpFrame->removeFromParent();
        maxHp_ = maxHp;
        hpFrame = scene_.add(std::make_shared<BossHpFrame>(hp, maxHp), top_, mainZ::kHpFrame);
        hpFrame->setAnchorPoint(anchors::top);
    }
    hpFrame->setVisible(visible);
    // A hidden frame keeps its old figure; the next visible call brings it up to date.
    if (!visible) return;
    hpFrame->showHp(saturate(static_cast<float>(hp)));
    hpFrame->showKillChance(hp <= 0);
}

bool BossHpDisplay::isShown() const {
    return hpFrame && hpFrame->isVisible();
}

Rect BossHpDisplay::frameArea() const {
    return hpFrame ? hpFrame->getBoundingBox() : Rect();
}

void BossHpDisplay::floatHealing(std::int64_t amount) {
    addFloatingNumber(floatingNumber::healing(amount))->run(floatingNumber::driftAndFade(kSink));
}

void BossHpDisplay::floatDamage(std::int64_t amount) {
    const auto number = addFloatingNumber(floatingNumber::damage(amount));
    // A long number moves right so that its left end stays on the screen: at a width of 240 its
    // middle stands at 120 instead of 100.
    number->setPositionX(std::max(kFloatingX, number->width() / 2));
    // Unseen from the start, or it would show during the delay before it fades in.
    number->setOpacity(0);
    number->run(sequence(delay(0.2f), fadeIn(0.1f), floatingNumber::driftAndFade(kSink)));
}

void BossHpDisplay::showNumbers(bool shown) {
    numbers->setVisible(shown);
}

void BossHpDisplay::hideNumbersMeeting(const std::vector<Rect>& screenBoxes) {
    for (const auto& number : numbers->getChildren()) floatingNumber::hideWhileMeeting(*number, screenBoxes);
}

std::vector<Rect> BossHpDisplay::numberBoxes() const {
    std::vector<Rect> boxes;
    // Hiding the parent leaves the numbers' own flags set, so it has to be asked first.
    if (!numbers->isVisible()) return boxes;
    for (const auto& number : numbers->getChildren()) {
        if (number->isVisible()) boxes.push_back(number->screenBox());
    }
    return boxes;
}

Handle<DigitLabel> BossHpDisplay::addFloatingNumber(Handle<DigitLabel> number) {
    // Starts 23 under the frame's upper edge; the caller sets it moving.
    return numbers->add(std::move(number), {kFloatingX, top_.y - kFloatingDrop});
}

}  // namespace quorvane
