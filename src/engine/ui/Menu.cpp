/*
 * Tracks a finger over a menu's items and runs the callback of the one it is lifted from. At most
 * one item is selected at a time; touches move that selection, and each item picks its picture
 * from its own flags.
 */
#include "engine/ui/Menu.h"

#include <utility>

#include "engine/render/Picture.h"

namespace engine {

Handle<MenuItemImage> MenuItemImage::create(std::string_view normal, std::string_view selected, Callback callback) {
    return std::make_shared<MenuItemImage>(normal, selected, std::move(callback));
}

MenuItemImage::MenuItemImage(std::string_view normal, std::string_view selected, Callback callback)
    : callback_(std::move(callback)) {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setNormalImage(normal);
    setSelectedImage(selected);
}

void MenuItemImage::setNormalImage(std::string_view path) {
    replace(normal_, path);
}

void MenuItemImage::setSelectedImage(std::string_view path) {
    replace(selected_, path);
}

void MenuItemImage::replace(Handle<Picture>& slot, std::string_view path) {
    // The same path neither loads nor redraws anything.
    if (slot && slot->path() == path) return;
    slot = path.empty() ? nullptr : Picture::load(path);
    showState();
}

void MenuItemImage::setEnabled(bool enabled) {
    // `exchange` returns the old value, so the picture is set only on a real change.
    if (std::exchange(enabled_, enabled) != enabled) showState();
}

void MenuItemImage::setSelected(bool selected) {
    if (std::exchange(isSelected_, selected) != selected) showState();
}

void MenuItemImage::showState() {
    // A disabled item shows the normal picture even while selected, and so does one without a
    // selected picture.
    setPicture(enabled_ && isSelected_ && selected_ ? selected_ : normal_);
}

void MenuItemImage::activate() {
    // A copy, since the callback may destroy its item.
    if (enabled_ && callback_) Callback{callback_}();
}

Handle<Menu> Menu::create(const std::vector<Handle<MenuItemImage>>& items) {
    auto menu = std::make_shared<Menu>(items);
    // Undoes the centring that the constructor does.
    menu->setPosition({});
    return menu;
}

Menu::Menu(const std::vector<Handle<MenuItemImage>>& items) {
    setPosition(getContentSize().center());
    setTouchMode(TouchMode::swallow);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    for (int z = 0; const auto& item : items) addChild(item, z++);
}

Handle<MenuItemImage> Menu::itemAt(Vec2 world) const {
    const auto& children = getChildren();
    // Goes from the last child to the first, so where items overlap the later one gets the touch.
    // Hidden and disabled items let it through to those before them.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto item = std::dynamic_pointer_cast<MenuItemImage>(*child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

void Menu::select(Handle<MenuItemImage> item) {
    if (item == selected_) return;
    // The old item is released before the new one is marked, so two are never highlighted
    // together.
    if (selected_) selected_->setSelected(false);
    selected_ = std::move(item);
    if (selected_) selected_->setSelected(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
    select(enabled_ ? itemAt(touch.location) : nullptr);
    // False when no enabled item lies under the finger, so the menu does not claim the touch.
    return selected_ != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    // Sliding off an item deselects it, and sliding onto another selects that one, so the touch
    // can end on a different item from where it began.
    select(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&) {
    // This handle keeps the item alive once `select` drops the menu's own. The highlight is
    // cleared first, so the callback already finds the menu without a selection.
    const Handle<MenuItemImage> item = selected_;
    select(nullptr);
    // The menu may have been hidden or switched off while the finger was down.
    if (item && enabled_ && item->isShown()) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    select(nullptr);
}

}  // namespace engine
