#pragma once

#include "engine/ui/Menu.h"

namespace quorvane {

/// A menu for a scrolling field: its touches also reach what lies behind, and a drag activates nothing.
/// Unlike `engine::Menu::create`, these leave it at the centre of the screen.
class ScrollMenu : public engine::Menu {
public:
    using Items = std::vector<engine::Handle<engine::MenuItemImage>>;

    static engine::Handle<ScrollMenu> createWithArray(const Items& items);
    static engine::Handle<ScrollMenu> createWithItems(const Items& items) { return createWithArray(items); }
    static engine::Handle<ScrollMenu> create(const Items& items = {}) { return createWithArray(items); }
    ScrollMenu() : Menu(Items{}) {}
    /// The items get z 0, 1, 2 and so on.
    void initWithArray(const Items& items);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    bool moved = false;
    engine::Vec2 touchStart;
};

}  // namespace quorvane
