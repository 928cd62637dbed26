/*
 * Builds the signed damage and healing numbers and the actions that carry them off. Both kinds
 * share create and differ in sign, digit strip and anchor. driftAndFade takes its number out of
 * the scene at the end, so callers can run it and forget the number.
 */
#include "battle/boss/FloatingNumber.h"

#include <algorithm>

#include "app/Game.h"
#include "engine/action/Actions.h"
#include "engine/text/DigitLabel.h"

namespace quorvane::floatingNumber {

using namespace engine;

namespace {

/// The digit strips have their plus sign in this letter's cell.
constexpr char kPlus = '/';

Handle<DigitLabel> create(char sign, std::int64_t amount, std::string_view strip) {
    return DigitLabel::create(sign + Game::getStringByComment(amount), strip, {20, 26}, ',');
}

}  // namespace

Handle<DigitLabel> damage(std::int64_t amount) {
    return create('-', amount, "UI/numbers/num_text_red.png");
}

Handle<DigitLabel> healing(std::int64_t amount) {
    auto number = create(kPlus, amount, "UI/numbers/num_text_yellow.png");
    number->setAnchorPoint(anchors::left);
    return number;
}

Action gently(Action action) {
    return easeInOut(std::move(action), 0.8f);
}

Action driftAndFade(float rise) {
    // Half a second of drift, then half a second of fading; removal comes last, when nothing is
    // left to see.
    return sequence(gently(moveBy(0.5f, {0, rise})), fadeOut(0.5f), callWithNode(removeLabelCallBack));
}

void removeLabelCallBack(Node& number) {
    number.removeFromParent();
}

void hideWhileMeeting(Node& number, const std::vector<Rect>& screenBoxes) {
    const Rect box = number.screenBox();
    // Set both ways, so a number reappears once it is clear; with no boxes at all it is shown.
    number.setVisible(
        std::ranges::all_of(screenBoxes, [&](const Rect& other) { return box.intersection(other).empty(); }));
}

}  // namespace quorvane::floatingNumber
