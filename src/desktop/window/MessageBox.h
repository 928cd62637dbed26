#pragma once

#include <SDL.h>

#include <string>

namespace quorvane::desktop {

/// Whether there is a desktop to show a window on.
bool hasDisplay();

/// A desktop message box with one button, over `parent` if there is one; returns once the player has closed it.
/// Without a display it shows nothing.
void showMessageBox(const std::string& title, const std::string& text, SDL_Window* parent = nullptr);

}  // namespace quorvane::desktop
