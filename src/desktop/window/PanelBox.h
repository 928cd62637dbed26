#pragma once

#include "desktop/window/MessageBox.h"
#include "engine/render/Image.h"

namespace quorvane::desktop {

/// The box on the game's own panel, in the game's own letters, with its button pressed or not.
engine::Image drawPanelBox(const BoxWords& words, bool pressed = false);

/// Shows that box in a window of its own, and returns once the player has closed it: with its button, Return,
/// Escape or the window's own close. False, with nothing shown, when no window could be made.
bool showPanelBox(const BoxWords& words);

}  // namespace quorvane::desktop
