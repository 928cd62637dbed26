/*
 * Turns touches into a pressed state, calls the matching hook when that state changes, and fires
 * the click listener on a lift while pressed.
 */
#include "engine/ui/Widget.h"

#include <utility>

namespace engine {

Widget::Widget() {
    setAnchorPoint(anchors::center);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void Widget::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled) return;
    // Cleared directly, because `setPressed` ignores a disabled widget.
    pressed_ = false;
    showPressState();
}

void Widget::setPressed(bool pressed) {
    if (enabled_ && std::exchange(pressed_, pressed) != pressed) showPressState();
}

void Widget::showPressState() {
    if (!enabled_) {
        onPressStateChangedToDisabled();
    } else if (pressed_) {
        onPressStateChangedToPressed();
    } else {
        onPressStateChangedToNormal();
    }
}

bool Widget::onTouchBegan(const Touch& touch) {
    setPressed(hitTest(touch.location));
    // Still false for a disabled widget, which therefore refuses the touch.
    return pressed_;
}

void Widget::onTouchMoved(const Touch& touch) {
    setPressed(hitTest(touch.location));
}

void Widget::onTouchEnded(const Touch&) {
    // Read before the release below clears it; a widget hidden during the touch does not click.
    const bool clicked = pressed_ && isShown();
    setPressed(false);
    // A copy, since the listener may replace itself.
    if (clicked && onClick_) std::function{onClick_}();
}

void Widget::onTouchCancelled(const Touch&) {
    setPressed(false);
}

}  // namespace engine
