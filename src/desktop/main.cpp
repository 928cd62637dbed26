#include <CLI/CLI.hpp>
#include <cstdlib>

#include "desktop/Host.h"
#include "desktop/window/MainLoop.h"
#include "desktop/window/Window.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Log.h"

namespace {

using namespace quorvane::desktop;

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
    if (outcome) {
        window.loadIcon();
        MainLoop(host, window).run();
    }
    host.quit();
    return outcome;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("Quorvane: hire heroes, raise the tower and bring back the dawn.", "quorvane");
    Options options;
    if (const auto status = parseCommandLine(command, options, argc, argv)) return *status;

    const engine::Outcome outcome = play(options);
    if (!outcome) engine::log::error("{}", outcome.error);
    return outcome ? EXIT_SUCCESS : EXIT_FAILURE;
}
