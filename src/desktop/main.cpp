#include <CLI/CLI.hpp>
#include <cstdlib>

#include "desktop/Host.h"
#include "desktop/StartUpFailure.h"
#include "desktop/window/MainLoop.h"
#include "desktop/window/MessageBox.h"
#include "desktop/window/Window.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Log.h"

namespace {

using namespace quorvane::desktop;

/// What the game ended with: a reason it could not start, or whether the last changes reached the disk.
struct Ending {
    engine::Outcome outcome;
    bool progressLost = false;
};

Ending play(const Options& options) {
    MainLoop::catchSignals();
    Host host;
    if (engine::Outcome opened = host.open(options); !opened) return {opened};

    Window window;
    engine::Outcome outcome = window.open(Host::kDefaultFrame, options.size, host.application().surfaceFormat());
    if (outcome) {
        engine::AudioPlayer::getInstance().openDevice();
        if (!host.launch(window.renderer())) outcome = {"the game could not start"};
    }
    if (outcome) {
        window.loadIcon();
        MainLoop(host, window).run();
    }
    // A player who closed the window has been told in it; one who sent a signal learns it from the status.
    const bool lost = host.quit() != engine::SaveFailure::none;
    if (lost) engine::log::error("the progress since the last save is lost");
    return {outcome, lost};
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("Quorvane: hire heroes, raise the tower and bring back the dawn.", "quorvane");
    Options options;
    if (const auto status = parseCommandLine(command, options, argc, argv)) return *status;

    const Ending ending = play(options);
    if (ending.outcome) return ending.progressLost ? Host::kProgressLostStatus : EXIT_SUCCESS;
    engine::log::error("{}", ending.outcome.error);
    // Started from a menu, the game has no terminal to say it in. A logout does not wait for the box.
    MainLoop::releaseSignals();
    if (hasDisplay()) showMessageBox(startUpFailureWords(ending.outcome, options));
    return EXIT_FAILURE;
}
