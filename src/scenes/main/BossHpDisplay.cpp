#include "scenes/main/BossHpDisplay.h"

#include "app/Game.h"
#include "engine/action/Actions.h"
#include "engine/base/Saturate.h"
#include "engine/text/DigitLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/ProgressBar.h"
#include "scenes/main/ZOrder.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr const char* kFrame = "UI/monster_hp_frame.png";
constexpr float kFramePadding = 16;
constexpr float kFloatingX = 100;

Handle<Label> makeText(std::string_view text, Vec2 anchor) {
    auto label = Label::create(text, Game::getInstance().boldFont, 20);
    label->setColor({210, 248, 255});
    label->setAnchorPoint(anchor);
    return label;
}

Action sinkAndVanish() {
    return sequence(easeInOut(moveBy(0.5f, {0, -40}), 0.8f), fadeOut(0.5f), removeSelf());
}

}  // namespace

BossHpDisplay::BossHpDisplay(Node& scene, const Rect& header)
    : scene_(scene),
      hpFrame(scene.add(Sprite::create(kFrame), mainZ::kHpFrame)),
      hpBar(scene.add(ProgressBar::create("UI/monster_hp_bar.png"), mainZ::kHpBar)),
      hpCaption(hpFrame->add(makeText("HP:", anchors::right))),
      hpValueLabel(hpFrame->add(makeText("0", anchors::left))) {
    const Vec2 top{header.center().x - 2, header.bottom()};
    hpFrame->setPosition(top - Vec2(0, hpFrame->height() / 2));
    hpBar->setPosition(top - Vec2(0, hpBar->height() / 2 + 9));
    hpBar->setPercentage(100);

    valueLeft_ = (hpBar->width() - hpValueLabel->width()) / 2;
    hpCaption->setPositionY(hpFrame->height() - hpCaption->height() - 10);
    hpValueLabel->setPositionY(hpCaption->getPositionY());
}

void BossHpDisplay::show(std::int64_t hp, std::int64_t maxHp) {
    hpBar->setPercentage(static_cast<float>(hp) / static_cast<float>(maxHp) * 100);
    if (hp == shownHp_) return;
    if (!shownHp_ || (hp > 0) != (*shownHp_ > 0)) showFrame(hp > 0);
    showNumber(hp);
    shownHp_ = hp;
}

void BossHpDisplay::showFrame(bool alive) {
    hpCaption->setVisible(alive);
    hpValueLabel->setVisible(alive);
    hpFrame->setPicture(alive ? kFrame : Game::getInstance().languageDir + "UI/monster_kill_chance_frame.png");
}

void BossHpDisplay::showNumber(std::int64_t hp) {
    constexpr float kCaptionGap = 6;
    hpValueLabel->setString(Game::getStringByComment(saturate(static_cast<float>(hp) / kTenths)));
    const float left = std::min(valueLeft_, hpFrame->width() - kFramePadding - hpValueLabel->width());
    hpValueLabel->setPositionX(left);
    hpCaption->setPositionX(left - kCaptionGap);
}

void BossHpDisplay::setVisible(bool visible) {
    hpFrame->setVisible(visible);
    hpBar->setVisible(visible);
}

void BossHpDisplay::floatHealing(std::int64_t amount) {
    // The strip's "/" is drawn as a plus.
    const auto number = addFloatingNumber("/" + Game::getStringByComment(amount), "UI/numbers/num_text_yellow.png");
    number->setAnchorPoint(anchors::left);
    number->run(sinkAndVanish());
}

void BossHpDisplay::floatDamage(std::int64_t amount) {
    const auto number = addFloatingNumber("-" + Game::getStringByComment(amount), "UI/numbers/num_text_red.png");
    number->setPositionX(std::max(kFloatingX, number->width() / 2));
    number->setOpacity(0);
    number->run(sequence(delay(0.2f), fadeIn(0.1f), sinkAndVanish()));
}

Handle<DigitLabel> BossHpDisplay::addFloatingNumber(std::string_view text, std::string_view strip) {
    return scene_.add(DigitLabel::create(text, strip, {20, 26}, ','), {kFloatingX, hpBar->getPositionY()},
                      mainZ::kFloatingNumbers);
}

}  // namespace quorvane
