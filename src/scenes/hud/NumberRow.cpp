/*
 * Lays out a number and its optional signs so that together they keep within a set width. Digits
 * and signs hang from one inner node, so layOut can slide and shrink them as a whole while the
 * row's own position stays put. The setters that can change a width end in layOut; setStrip leaves
 * the layout as it was.
 */
#include "scenes/hud/NumberRow.h"

#include "app/Game.h"
#include "engine/scene/Sprite.h"
#include "engine/text/DigitLabel.h"

namespace quorvane {

using namespace engine;

Handle<NumberRow> NumberRow::create(const Style& style) {
    return std::make_shared<NumberRow>(style);
}

NumberRow::NumberRow(const Style& style)
    : gap_(style.gap),
      maxWidth_(style.maxWidth),
      content_(add(Node::create())),
      digits_(content_->add(DigitLabel::create("0", style.strip, style.cell, ','))),
      leading_(content_->add(std::make_shared<Sprite>())),
      trailing_(content_->add(std::make_shared<Sprite>())) {
    setCascadeOpacityEnabled(true);
    content_->setCascadeOpacityEnabled(true);
    leading_->setAnchorPoint(anchors::right);
    trailing_->setAnchorPoint(anchors::left);
}

void NumberRow::setValue(std::int64_t value) {
    // value_ starts empty, so the first call goes through even for 0.
    if (value == value_) return;
    value_ = value;
    digits_->setString(Game::getStringByComment(value));
    layOut();
}

void NumberRow::setStrip(std::string_view strip) {
    digits_->setStrip(strip);
}

void NumberRow::setLeadingSign(std::string_view picture) {
    leading_->setPicture(picture);
    layOut();
}

void NumberRow::setTrailingSign(std::string_view picture) {
    trailing_->setPicture(picture);
    layOut();
}

// A sign without a picture adds neither its width nor the gap, so that side ends at the digits.
float NumberRow::reach(const Sprite& sign) const {
    return digits_->width() / 2 + (sign.getPicture() ? gap_ + sign.width() : 0);
}

float NumberRow::fullWidth() const {
    return reach(*leading_) + reach(*trailing_);
}

Rect NumberRow::box() const {
    const float scale = content_->getScale();
    const Vec2 middle = getPosition() + content_->getPosition();
    const Size size{fullWidth() * scale, digits_->height() * scale};
    return {middle - Vec2(reach(*leading_) * scale, size.height / 2), size};
}

void NumberRow::setMaxWidth(float width) {
    maxWidth_ = width;
    layOut();
}

void NumberRow::layOut() {
    const float halfDigits = digits_->width() / 2;
    leading_->setPositionX(-halfDigits - gap_);
    trailing_->setPositionX(halfDigits + gap_);

    const float left = reach(*leading_), right = reach(*trailing_);
    // With a maximum of 200, reaches of 120 and 60 keep scale 1, and the left overhang of 20 moves
    // the content right, to span -100 to 80. Reaches of 150 and 100 shrink by 0.8 to 120 and 80,
    // and the same shift fills the width exactly.
    const float scale = std::min(1.0f, maxWidth_ / (left + right));
    const auto overhang = [&](float extent) { return std::max(0.0f, extent * scale - maxWidth_ / 2); };
    content_->setScale(scale);
    content_->setPositionX(overhang(left) - overhang(right));
}

}  // namespace quorvane
