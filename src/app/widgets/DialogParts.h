#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Fwd.h"

/// What the game's dialogs have in common.
namespace quorvane::dialog {

inline constexpr const char* kBlackoutPicture = "UI/bg_blackout.png";
inline constexpr const char* kClosePicture = "UI/btn_close.png";

/// Enlarges a blackout that is smaller than the screen, so that no tap slips past its edges.
void coverScreen(engine::Node& shade);
/// A menu that darkens the whole screen and swallows the taps on it.
engine::Handle<engine::Menu> blackout(std::function<void()> onTap = {});

/// A menu item at `position`. Without a pressed picture it keeps the normal one.
engine::Handle<engine::MenuItemImage> button(engine::Vec2 position, std::function<void()> onTap,
                                             std::string_view normal, std::string_view pressed = {});
engine::Handle<engine::MenuItemImage> closeButton(engine::Vec2 position, std::function<void()> onTap);
/// On the corner of `frame`, for a menu among its children.
engine::Handle<engine::MenuItemImage> closeButtonOn(const engine::Node& frame, std::function<void()> onTap);
/// On the same corner, for a menu among its siblings.
engine::Handle<engine::MenuItemImage> closeButtonBeside(const engine::Node& frame, std::function<void()> onTap);
/// Where the close button goes on a frame, given the frame's top right corner.
engine::Vec2 closeButtonPlace(engine::Vec2 corner);

/// Shows the node and has it swell from nothing.
void popUp(engine::Node& node);
/// The change of size that `popUp` makes, to any scale.
engine::Action swellTo(float scale);

/// A throbbing mark that draws the eye to a button. It stands on its bottom left corner.
engine::Handle<engine::Sprite> badge(std::string_view picture);

}  // namespace quorvane::dialog
