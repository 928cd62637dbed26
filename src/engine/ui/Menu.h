#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A picture to tap. It works as a child of a `Menu`.
class MenuItemImage : public Sprite {
public:
    using Callback = std::function<void()>;

    static Handle<MenuItemImage> create(std::string_view normal, std::string_view selected, Callback callback = {});
    MenuItemImage(std::string_view normal, std::string_view selected, Callback callback);

    /// These cost next to nothing when the picture is the same. An empty path falls back on the normal picture.
    void setNormalImage(std::string_view path);
    void setSelectedImage(std::string_view path);

    /// Touches pass through a disabled item.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setSelected(bool selected);
    void activate();

private:
    void replace(Handle<Picture>& slot, std::string_view path);
    void showState();

    Handle<Picture> normal_, selected_;
    Callback callback_;
    bool enabled_ = true;
    bool isSelected_ = false;
};

/// Takes the touches that begin on one of its items and activates the item on which they end. Like a layer, it is
/// placed by its lower-left corner; its colour and opacity pass to the items.
class Menu : public Layer {
public:
    /// At (0, 0), so that the items' positions are in the space of the menu's parent. They get z 0, 1, 2 and so on.
    static Handle<Menu> create(const std::vector<Handle<MenuItemImage>>& items = {});
    /// At the centre of the screen.
    explicit Menu(const std::vector<Handle<MenuItemImage>>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    /// Only its items hold a touch, not the whole screen that it spans.
    bool stopsTouchAt(Vec2 world) const override {
        return getTouchMode() == TouchMode::swallow && enabled_ && itemAt(world);
    }

private:
    Handle<MenuItemImage> itemAt(Vec2 world) const;
    void select(Handle<MenuItemImage> item);

    Handle<MenuItemImage> selected_;
    bool enabled_ = true;
};

}  // namespace engine
