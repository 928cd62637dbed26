#include "desktop/window/MessageBox.h"

#include <SDL.h>

#include <cstdlib>

#include "desktop/window/PanelBox.h"
#include "desktop/window/TiedProcess.h"
#include "engine/base/Log.h"

namespace quorvane::desktop {

namespace {

void showDesktopBox(const BoxWords& words) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, words.title.c_str(), words.text.c_str(), nullptr) != 0)
        engine::log::warning("cannot show a message box: {}", SDL_GetError());
}

bool isEnglish(const BoxWords& words) {
    return words.locale.empty() || words.locale == "en";
}

void showBox(const BoxWords& words) {
    // A game that has had a window shares its display with this process, and so leaves it to the desktop's box.
    if (isEnglish(words) || SDL_WasInit(SDL_INIT_VIDEO) != 0 || !showPanelBox(words)) showDesktopBox(words);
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

void showMessageBox(const BoxWords& words) {
    if (!hasDisplay()) return;
    BoxWords sentence = words;
    sentence.text = asSentence(words.text);
    // The graphics library shows its box from a process of its own, which the end of the game would leave behind.
    if (!runTiedToThisProcess([&] { showBox(sentence); })) showBox(sentence);
}

}  // namespace quorvane::desktop
