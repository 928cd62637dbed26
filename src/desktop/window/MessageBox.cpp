#include "desktop/window/MessageBox.h"

#include <SDL.h>

#include <cstdlib>

#include "desktop/window/TiedProcess.h"
#include "engine/base/Log.h"

namespace quorvane::desktop {

namespace {

void showOwnBox(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
        engine::log::warning("cannot show a message box: {}", SDL_GetError());
}

}  // namespace

bool hasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value) return true;
    return false;
}

std::string asSentence(std::string text) {
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    return text;
}

void showMessageBox(const std::string& title, const std::string& text) {
    if (!hasDisplay()) return;
    const std::string sentence = asSentence(text);
    // The graphics library shows its box from a process of its own, which the end of the game would leave behind.
    if (!runTiedToThisProcess([&] { showOwnBox(title, sentence); })) showOwnBox(title, sentence);
}

}  // namespace quorvane::desktop
