#include "battle/boss/BossHpFrame.h"

#include <utility>

#include "app/Game.h"
#include "engine/action/Actions.h"
#include "engine/render/Picture.h"
#include "engine/text/DigitLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/ProgressBar.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr const char* kFrame = "UI/monster_hp_frame.png";
constexpr const char* kKillChanceFrame = "UI/monster_kill_chance_frame.png";
constexpr const char* kRedDigits = "UI/numbers/num_text_red.png";
constexpr const char* kYellowDigits = "UI/numbers/num_text_yellow.png";
/// The digit strips have their plus sign in this letter's cell.
constexpr char kPlus = '/';
constexpr int kNumberZ = 1;

Action gently(Action action) {
    return easeInOut(std::move(action), 0.8f);
}

Action driftAndFade(float rise) {
    return sequence(gently(moveBy(0.5f, {0, rise})), fadeOut(0.5f), removeSelf());
}

}  // namespace

BossHpFrame::BossHpFrame(std::int64_t hp, std::int64_t maxHp) : Sprite(Picture::load(kFrame)), maxHp_(maxHp) {
    hpBar = add(ProgressBar::create("UI/monster_hp_bar.png"));
    hpBar->setPosition({width() / 2, height() - hpBar->height() - 5});
    hpTitleLabel = addLabel("HP:", anchors::right);
    hpValueLabel = addLabel("", anchors::left);
    showHp(hp);
}

Handle<Label> BossHpFrame::addLabel(std::string_view text, Vec2 anchor) {
    auto label = add(Label::create(text, Game::getInstance().boldFont, 20), hpBar->getPosition());
    label->setAnchorPoint(anchor);
    label->setColor({210, 248, 255});
    return label;
}

Node& BossHpFrame::bar() const {
    return *hpBar;
}

void BossHpFrame::showHp(std::int64_t hp) {
    hpBar->setPercentage(static_cast<float>(hp) / static_cast<float>(maxHp_) * 100);
    if (std::exchange(shownValue_, hp / kTenths) == hp / kTenths) return;

    const std::size_t lettersBefore = hpValueLabel->getString().size();
    hpValueLabel->setString(Game::getStringByComment(shownValue_));
    if (hpValueLabel->getString().size() != lettersBefore) centerLabels();
}

void BossHpFrame::centerLabels() {
    constexpr float kGap = 6;
    const float joint = (width() + hpTitleLabel->width() - hpValueLabel->width()) / 2;
    hpTitleLabel->setPositionX(std::round(joint - kGap / 2));
    hpValueLabel->setPositionX(std::round(joint + kGap / 2));
}

void BossHpFrame::showKillChance(bool killChance) {
    if (std::exchange(showsKillChance_, killChance) == killChance) return;
    setPicture(killChance ? localised(kKillChanceFrame) : kFrame);
    hpTitleLabel->setVisible(!killChance);
    hpValueLabel->setVisible(!killChance);
}

void BossHpFrame::floatUnitDamage(std::int64_t amount) {
    addNumber('-', amount, kRedDigits, {width() / 2, 0}).run(driftAndFade(-40));
}

void BossHpFrame::floatSummonDamage(std::int64_t amount, float bossHeight) {
    Node& number = addNumber('-', amount, kRedDigits, {getBoundingBox().size.width / 2, -bossHeight / 2});
    number.setScale(0);
    number.run(sequence(gently(scaleTo(1, 1.2f)), fadeOut(0.5f)));
    number.run(sequence(gently(moveBy(1.5f, {0, 200})), removeSelf()));
}

void BossHpFrame::floatRegeneration(std::int64_t amount) {
    Node& number = addNumber(kPlus, amount, kYellowDigits, {getPositionX(), 60});
    number.setAnchorPoint(anchors::left);
    number.run(driftAndFade(40));
}

Node& BossHpFrame::addNumber(char sign, std::int64_t amount, std::string_view strip, Vec2 position) {
    return *add(DigitLabel::create(sign + Game::getStringByComment(amount), strip, {20, 26}, ','), position, kNumberZ);
}

}  // namespace quorvane
