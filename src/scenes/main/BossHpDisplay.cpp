/*
 * Keeps a frame with the boss's hit points under the header and lets healing and damage numbers
 * sink away below it. The frame lives on from one show call to the next and is replaced only when
 * the maximum changes. The numbers come from one helper and end by removing themselves, so no
 * handle to them is kept.
 */
#include "scenes/main/BossHpDisplay.h"

#include "app/Game.h"
#include "battle/boss/BossHpFrame.h"
#include "engine/action/Actions.h"
#include "engine/base/Saturate.h"
#include "engine/text/DigitLabel.h"
#include "scenes/main/ZOrder.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kFloatingX = 100, kFloatingDrop = 23;

Action sinkAndVanish() {
    return sequence(easeInOut(moveBy(0.5f, {0, -40}), 0.8f), fadeOut(0.5f), removeSelf());
}

}  // namespace

BossHpDisplay::BossHpDisplay(Node& scene, const Rect& header)
    : scene_(scene), top_(header.center().x - 2, header.bottom()) {}

void BossHpDisplay::show(std::int64_t hp, std::int64_t maxHp, bool visible) {
    // The frame is given its maximum when it is built, so a new maximum takes a new frame.
    if (!hpFrame || maxHp != maxHp_) {
        if (hpFrame) hpFrame->removeFromParent();
        maxHp_ = maxHp;
        hpFrame = scene_.add(std::make_shared<BossHpFrame>(hp, maxHp), top_, mainZ::kHpFrame);
        hpFrame->setAnchorPoint(anchors::top);
    }
    hpFrame->setVisible(visible);
    // A hidden frame keeps its old figures until it is next shown.
    if (!visible) return;
    hpFrame->showHp(saturate(static_cast<float>(hp)));
    hpFrame->showKillChance(hp <= 0);
}

void BossHpDisplay::floatHealing(std::int64_t amount) {
    // The strip's "/" is drawn as a plus.
    const auto number = addFloatingNumber("/" + Game::getStringByComment(amount), "UI/numbers/num_text_yellow.png");
    number->setAnchorPoint(anchors::left);
    number->run(sinkAndVanish());
}

void BossHpDisplay::floatDamage(std::int64_t amount) {
    const auto number = addFloatingNumber("-" + Game::getStringByComment(amount), "UI/numbers/num_text_red.png");
    // A number wider than 200 moves right, at 240 to 120, to keep clear of the left edge.
    number->setPositionX(std::max(kFloatingX, number->width() / 2));
    number->setOpacity(0);
    number->run(sequence(delay(0.2f), fadeIn(0.1f), sinkAndVanish()));
}

Handle<DigitLabel> BossHpDisplay::addFloatingNumber(std::string_view text, std::string_view strip) {
    return scene_.add(DigitLabel::create(text, strip, {20, 26}, ','), {kFloatingX, top_.y - kFloatingDrop},
                      mainZ::kFloatingNumbers);
}

}  // namespace quorvane
