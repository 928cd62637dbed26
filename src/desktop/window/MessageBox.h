#pragma once

#include <string>

namespace quorvane::desktop {

/// Whether there is a desktop to show a window on.
bool hasDisplay();

/// A box is read as a sentence: the text as it stands, begun with a capital.
std::string asSentence(std::string text);

/// A desktop message box with one button, saying `text` as a sentence; returns once the player has closed it. It goes
/// when the game does, whatever ends it. Without a display it shows nothing.
void showMessageBox(const std::string& title, const std::string& text);

}  // namespace quorvane::desktop
