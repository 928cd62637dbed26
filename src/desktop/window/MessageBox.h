#pragma once

#include <string>

namespace quorvane::desktop {

/// Whether there is a desktop to show a window on.
bool hasDisplay();

/// A box is read as a sentence: the text as it stands, begun with a capital.
std::string asSentence(std::string text);

/// What a box says, and in which language: "en", "ja", "zh-Hant" or "zh-Hans", as lines are broken.
struct BoxWords {
    std::string title;
    std::string text;
    std::string button;
    std::string locale = "en";
};

/// A message box with one button, saying `text` as a sentence; returns once the player has closed it. It goes when
/// the game does, whatever ends it. Without a display it shows nothing. The desktop's own box draws no Chinese or
/// Japanese, so those are drawn in the game's letters.
void showMessageBox(const BoxWords& words);

}  // namespace quorvane::desktop
