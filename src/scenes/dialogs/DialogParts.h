#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Fwd.h"

/// What the main scene's dialogs have in common.
namespace quorvane::dialog {

/// A menu that darkens the whole screen and swallows the taps on it.
engine::Handle<engine::Menu> blackout(std::function<void()> onTap = {});

/// A menu item at `position`. Without a pressed picture it keeps the normal one.
engine::Handle<engine::MenuItemImage> button(engine::Vec2 position, std::function<void()> onTap,
                                             std::string_view normal, std::string_view pressed = {});
engine::Handle<engine::MenuItemImage> closeButton(engine::Vec2 position, std::function<void()> onTap);
/// Where the close button goes on a frame, given the frame's top right corner.
engine::Vec2 closeButtonPlace(engine::Vec2 corner);

/// Shows the node and has it swell from nothing.
void popUp(engine::Node& node);
/// The change of size that `popUp` makes, to any scale.
engine::Action swellTo(float scale);

}  // namespace quorvane::dialog
