#include "app/widgets/ScrollMenu.h"

namespace quorvane {

using namespace engine;

namespace {
/// A finger that strays this far is dragging, not tapping.
constexpr float kDragDistance = 10;
}  // namespace

Handle<ScrollMenu> ScrollMenu::createWithArray(const Items& items) {
    return std::make_shared<ScrollMenu>(items);
}

ScrollMenu::ScrollMenu(const Items& items) : Menu(items) {
    setTouchMode(TouchMode::observe);
}

bool ScrollMenu::onTouchBegan(const Touch& touch) {
    moved = false;
    touchStart = touch.startLocation;
    return Menu::onTouchBegan(touch);
}

void ScrollMenu::onTouchMoved(const Touch& touch) {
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
