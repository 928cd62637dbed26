/*
 * Tells a tap from a drag by how far the finger strays from where it came down, and hands the base
 * menu an end or a cancel accordingly.
 */
#include "app/widgets/ScrollMenu.h"

namespace quorvane {

using namespace engine;

namespace {
/// A finger that strays this far is dragging, not tapping.
constexpr float kDragDistance = 10;
}  // namespace

Handle<ScrollMenu> ScrollMenu::createWithArray(const Items& items) {
    auto menu = std::make_shared<ScrollMenu>();
    menu->initWithArray(items);
    return menu;
}

void ScrollMenu::initWithArray(const Items& items) {
    for (int z = 0; const auto& item : items) addChild(item, z++);
    setTouchMode(TouchMode::observe);
}

bool ScrollMenu::onTouchBegan(const Touch& touch) {
    moved = false;
    touchStart = touch.startLocation;
    return Menu::onTouchBegan(touch);
}

void ScrollMenu::onTouchMoved(const Touch& touch) {
    // Once set, `moved` lasts until the next touch begins, so a finger that strays 10 points and
    // comes back still activates nothing.
    if (touch.location.distance(touchStart) >= kDragDistance) moved = true;
    Menu::onTouchMoved(touch);
}

void ScrollMenu::onTouchEnded(const Touch& touch) {
    if (moved) {
        onTouchCancelled(touch);
    } else {
        Menu::onTouchEnded(touch);
    }
}

}  // namespace quorvane
