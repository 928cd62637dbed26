#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/LocaleManager.h"
#include "desktop/Host.h"
#include "desktop/window/MainLoop.h"
#include "desktop/window/MessageBox.h"
#include "desktop/window/Window.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/files/FileUtils.h"
#include "scenes/hud/SaveNotice.h"

namespace {

using namespace quorvane::desktop;

constexpr const char* kEnglishTable = "locale/localized_en.json";

/// The words of a box, in the player's language where the box can show it. On X11, SDL writes them in the display's
/// own fonts, which seldom have Japanese or Chinese letters, and English takes their place; the window manager draws
/// the title in the desktop's fonts, so the title keeps the player's language.
std::string wordsForBox(const char* key) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool inCoreFonts = driver && std::string_view(driver) == "x11";
    if (!inCoreFonts || quorvane::LocaleManager::getInstance().getLanguage() == quorvane::kEnglish)
        return quorvane::LocalizedString(key);
    const auto english = engine::Json::parse(engine::FileUtils::getInstance().readText(kEnglishTable))[key].asString();
    return english.value_or(quorvane::LocalizedString(key));
}

/// The last save stands; a player who closed the window learns so in a box over it before it goes.
void tellProgressLost(engine::SaveFailure failure, const Window* closed) {
    engine::log::error("the progress since the last save is lost");
    if (!closed) return;
    showMessageBox(quorvane::LocalizedString("TEXT_SAVE_FAILING"),
                   wordsForBox("TEXT_SAVE_LOST") + "\n" + wordsForBox(quorvane::saveFailureReasonKey(failure)),
                   closed->handle());
}

engine::Outcome play(const Options& options) {
    MainLoop::catchSignals();
    Host host;
    if (engine::Outcome opened = host.open(options); !opened) return opened;

    Window window;
    engine::Outcome outcome = window.open(Host::kDefaultFrame, options.size, host.application().surfaceFormat());
    if (outcome) {
        engine::AudioPlayer::getInstance().openDevice();
        if (!host.launch(window.renderer())) outcome = {"the game could not start"};
    }
    bool closedByPlayer = false;
    if (outcome) {
        window.loadIcon();
        MainLoop loop(host, window);
        loop.run();
        closedByPlayer = loop.isClosed();
    }
    // A signal comes from a logout or a terminal, which waits for no box.
    if (const engine::SaveFailure failure = host.quit(); failure != engine::SaveFailure::none)
        tellProgressLost(failure, closedByPlayer ? &window : nullptr);
    return outcome;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("Quorvane: hire heroes, raise the tower and bring back the dawn.", "quorvane");
    Options options;
    if (const auto status = parseCommandLine(command, options, argc, argv)) return *status;

    const engine::Outcome outcome = play(options);
    if (outcome) return EXIT_SUCCESS;
    engine::log::error("{}", outcome.error);
    // Started from a menu, the game has no terminal to say it in.
    showMessageBox("Quorvane cannot start", outcome.error);
    return EXIT_FAILURE;
}
