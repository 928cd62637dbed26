#pragma once

#include <array>
#include <string>

namespace quorvane::shop {

inline constexpr int kTextRows = 6;

enum class View { item, lockedItem, hire, repair, knight, summonUpgrade };

/// The view that a category opens on, as the game stands.
View viewOf(int category);

/// Everything that one view of the shop says and shows. An empty text or path shows nothing.
struct Page {
    std::string window = "UI/menu_popup_window_L.png";
    std::string picture;
    /// The name of the goods, as lettering.
    std::string title;
    /// How far the picture and the title stand to the right of their usual place.
    float indent = 0;
    /// How far the title stands above the picture's middle.
    float titleRise = -10;
    std::array<std::string, kTextRows> heads, bodies;
    std::string message;

    std::string price;
    std::string currency;
    /// The purchase button's picture, without the language and the ending; empty when nothing can be bought.
    std::string button = "UI/btn_purchase";
};

Page pageOf(int category);

}  // namespace quorvane::shop
