/*
 * Builds the shade, the buttons and the pop-up motion that dialogs are put together from. The
 * shade is itself a button, stretched over the screen.
 */
#include "scenes/dialogs/DialogParts.h"

#include "app/Game.h"
#include "engine/action/Actions.h"
#include "engine/ui/Menu.h"

namespace quorvane::dialog {

using namespace engine;

Handle<Menu> blackout(std::function<void()> onTap) {
    const auto shade = button(Game::SCREEN_CENTER, std::move(onTap), "UI/bg_blackout.png");
    // Each axis is scaled on its own: a picture 64 wide on a screen 640 wide is stretched 10 times
    // across, whatever its height.
    shade->setScale(Game::SCREEN_SIZE.width / shade->width(), Game::SCREEN_SIZE.height / shade->height());
    return Menu::create({shade});
}

Handle<MenuItemImage> button(Vec2 position, std::function<void()> onTap, std::string_view normal,
                             std::string_view pressed) {
    auto item = MenuItemImage::create(normal, pressed, std::move(onTap));
    item->setPosition(position);
    return item;
}

Handle<MenuItemImage> closeButton(Vec2 position, std::function<void()> onTap) {
    return button(position, std::move(onTap), "UI/btn_close.png");
}

Vec2 closeButtonPlace(Vec2 corner) {
    constexpr float kInset = 15;
    return {corner.x - kInset, corner.y};
}

void popUp(Node& node) {
    // A swell still under way would go on changing the scale, so it is stopped before the node is
    // set to 0.
    node.stopAllActions();
    node.setVisible(true);
    node.setScale(0);
    node.run(swellTo(1));
}

Action swellTo(float scale) {
    constexpr float kSeconds = 0.5f, kEaseRate = 3;
    return easeInOut(scaleTo(kSeconds, scale), kEaseRate);
}

}  // namespace quorvane::dialog
