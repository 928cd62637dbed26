/*
 * Builds the pieces that dialogs share: a tappable shade over the screen, picture buttons, close
 * buttons at a frame's corner, and scaling effects. The buttons are all made by button and come
 * back as bare items for the caller to put in a Menu, whereas blackout returns its Menu ready
 * made.
 */
#include "app/widgets/DialogParts.h"

#include <algorithm>

#include "app/Game.h"
#include "engine/action/Actions.h"
#include "engine/ui/Menu.h"

namespace quorvane::dialog {

using namespace engine;

// The sides stretch separately and never shrink: on a screen 640 wide, a picture 100 wide is
// scaled by 6.4 and one 800 wide by 1. An empty size is left alone, as it would divide by zero.
void coverScreen(Node& shade) {
    if (shade.width() <= 0 || shade.height() <= 0) return;
    shade.setScale(std::max(1.0f, Game::SCREEN_SIZE.width / shade.width()),
                   std::max(1.0f, Game::SCREEN_SIZE.height / shade.height()));
}

Handle<Menu> blackout(std::function<void()> onTap) {
    const auto shade = button(Game::SCREEN_CENTER, std::move(onTap), kBlackoutPicture);
    coverScreen(*shade);
    return Menu::create({shade});
}

Handle<MenuItemImage> button(Vec2 position, std::function<void()> onTap, std::string_view normal,
                             std::string_view pressed) {
    auto item = MenuItemImage::create(normal, pressed, std::move(onTap));
    item->setPosition(position);
    return item;
}

Handle<MenuItemImage> closeButton(Vec2 position, std::function<void()> onTap) {
    return button(position, std::move(onTap), kClosePicture);
}

// The place is counted from the frame's own origin, so the button belongs inside the frame as a
// child.
Handle<MenuItemImage> closeButtonOn(const Node& frame, std::function<void()> onTap) {
    return closeButton(closeButtonPlace({frame.width(), frame.height()}), std::move(onTap));
}

// The bounding box is in the coordinates of the frame's parent, so this button goes beside the
// frame, not into it.
Handle<MenuItemImage> closeButtonBeside(const Node& frame, std::function<void()> onTap) {
    const Rect box = frame.getBoundingBox();
    return closeButton(closeButtonPlace({box.right(), box.top()}), std::move(onTap));
}

Vec2 closeButtonPlace(Vec2 corner) {
    constexpr float kInset = 15;
    return {corner.x - kInset, corner.y};
}

void popUp(Node& node) {
    // An unfinished animation would go on setting the scale against the new one.
    node.stopAllActions();
    node.setVisible(true);
    node.setScale(0);
    node.run(swellTo(1));
}

Action swellTo(float scale) {
    constexpr float kSeconds = 0.5f, kEaseRate = 3;
    return easeInOut(scaleTo(kSeconds, scale), kEaseRate);
}

Handle<Sprite> badge(std::string_view picture) {
    auto mark = Sprite::create(picture);
    mark->setAnchorPoint(anchors::bottomLeft);
    mark->run(repeatForever(sequence(scaleTo(0.5f, 0.8f), scaleTo(0.5f, 1))));
    return mark;
}

}  // namespace quorvane::dialog
