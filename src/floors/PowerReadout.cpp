/*
 * Draws a number that ends at a fixed point, with a sign picture just before it. Both hang on the
 * same parent, and each new text moves the sign.
 */
#include "floors/PowerReadout.h"

#include "engine/scene/Sprite.h"
#include "engine/text/DigitLabel.h"

namespace quorvane {

using namespace engine;

void PowerReadout::build(Node& parent, Vec2 end, int z) {
    sign_ = parent.add(Sprite::create("UI/numbers/num_text_power.png"), end, z);
    sign_->setAnchorPoint(anchors::right);
    digits_ = parent.add(DigitLabel::create("", "UI/numbers/num_text_white.png", {18, 22}, ','), end, z);
    digits_->setAnchorPoint(anchors::right);
    show("0");
}

void PowerReadout::show(std::string_view digits) {
    digits_->setString(digits);
    // The text must be set first, since the sign stands one text width left of the fixed end.
    sign_->setPositionX(digits_->getPositionX() - digits_->width());
}

}  // namespace quorvane
