/*
 * Draws the boss's hit-point bar with its figure, changes to another picture for the kill chance,
 * and lets numbers drift away from the frame. showHp and showKillChance remember what they last
 * showed and skip work that would change nothing. Floating numbers are children marked by
 * kNumberZ, by which the per-frame calls find them until their own actions remove them.
 */
#include "battle/boss/BossHpFrame.h"

#include <algorithm>
#include <utility>

#include "app/Game.h"
#include "battle/boss/FloatingNumber.h"
#include "engine/action/Actions.h"
#include "engine/render/Picture.h"
#include "engine/text/DigitLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/ProgressBar.h"

namespace quorvane {

using namespace engine;
using namespace floatingNumber;

namespace {

constexpr const char* kFrame = "UI/monster_hp_frame.png";
constexpr const char* kKillChanceFrame = "UI/monster_kill_chance_frame.png";
constexpr int kNumberZ = 1;
/// Between a floating number and the screen's edge.
constexpr float kScreenMargin = 8;

}  // namespace

BossHpFrame::BossHpFrame(std::int64_t hp, std::int64_t maxHp) : Sprite(Picture::load(kFrame)), maxHp_(maxHp) {
    hpBar = add(ProgressBar::create("UI/monster_hp_bar.png"));
    hpBar->setPosition({width() / 2, height() - hpBar->height() - 5});
    hpTitleLabel = addLabel("HP:", anchors::right);
    hpValueLabel = addLabel("", anchors::left);
    // shownValue_ starts at -1, so this first call fills the empty label and centres the pair.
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
    // The bar follows each tenth, but the text changes only with the whole figure: from 105 to 101
    // it stays at 10.
    if (std::exchange(shownValue_, hp / kTenths) == hp / kTenths) return;

    const std::size_t lettersBefore = hpValueLabel->getString().size();
    hpValueLabel->setString(Game::getStringByComment(shownValue_));
    if (hpValueLabel->getString().size() != lettersBefore) centerLabels();
}

void BossHpFrame::centerLabels() {
    constexpr float kGap = 6;
    // The point where title and figure meet, chosen so that both together sit in the middle: a
    // frame 200 wide with a title of 40 and a figure of 60 gives 90, which leaves 47 free on
    // either side.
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
    add(damage(amount), {width() / 2, 0}, kNumberZ)->run(driftAndFade(-40));
}

void BossHpFrame::floatSummonDamage(std::int64_t amount, float bossHeight) {
    const auto number = add(damage(amount), {getBoundingBox().size.width / 2, -bossHeight / 2}, kNumberZ);
    number->setScale(0);
    number->run(sequence(gently(scaleTo(1, 1.2f)), fadeOut(0.5f)));
    // Lasts 1.5 seconds, as long as the growing and fading above (1 + 0.5), so the number has
    // faded when it is removed.
    number->run(sequence(gently(moveBy(1.5f, {0, 200})), callWithNode(removeLabelCallBack)));
}

void BossHpFrame::keepNumbersOnScreen() {
    for (const auto& child : getChildren())
        if (child->getZOrder() == kNumberZ) keepOnScreen(*child);
}

void BossHpFrame::hideNumbersMeeting(const std::vector<Rect>& screenBoxes) {
    for (const auto& child : getChildren())
        if (child->getZOrder() == kNumberZ) hideWhileMeeting(*child, screenBoxes);
}

void BossHpFrame::floatRegeneration(std::int64_t amount) {
    const auto number = add(healing(amount), {getPositionX(), 60}, kNumberZ);
    keepOnScreen(*number);
    number->run(driftAndFade(40));
}

void BossHpFrame::keepOnScreen(Node& number) const {
    // A heal starts right of the frame's middle, where a late boss's thirteen digits and more would run off the
    // screen, and the frame goes with the boss: such a one steps left until it ends inside it.
    const Rect box = number.screenBox();
    // The left limit wins over the right: on a screen 640 wide, a box 200 wide at 500 moves to 640
    // - 8 - 200 = 432, and one too wide to fit starts at 8.
    const float left =
        std::max(kScreenMargin, std::min(box.left(), Game::SCREEN_SIZE.width - kScreenMargin - box.size.width));
    if (left == box.left()) return;
    const float y = box.center().y;
    // The step is known in screen units; converting both ends turns it into the frame's own units,
    // in which positions are set.
    number.setPositionX(number.getPositionX() + convertToNodeSpace({left, y}).x -
                        convertToNodeSpace({box.left(), y}).x);
}

}  // namespace quorvane
