#include "desktop/window/MessageBox.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace quorvane::desktop {

bool hasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value) return true;
    return false;
}

void showMessageBox(const std::string& title, const std::string& text, SDL_Window* parent) {
    if (!hasDisplay()) return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), parent) != 0)
        engine::log::warning("cannot show a message box: {}", SDL_GetError());
}

}  // namespace quorvane::desktop
