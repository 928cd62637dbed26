/*
 * Runs the game from text commands, read from a script or from standard input, and prints one JSON
 * reply for each command. The clock and the seed are set first, then the host is opened, with a
 * window if asked for, and a Driver carries out the lines until the input or the run ends. The
 * exit status tells whether the start, the script and the final save went well.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "drive/Driver.h"
#include "drive/Showing.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

using namespace quorvane;

/// Noon on 1 January 2026, so that a run without --clock repeats too.
constexpr std::int64_t kDefaultClock = 1'767'268'800;

// The host goes first, as the window needs the surface format of its application. Without a
// showing, neither the sound device nor the window is opened here.
engine::Outcome open(desktop::Host& host, drive::Showing* showing, const desktop::Options& options) {
    if (engine::Outcome opened = host.open(options); !opened || !showing) return opened;
    engine::AudioPlayer::getInstance().openDevice();
    return showing->window.open(desktop::Host::kDefaultFrame, options.size, host.application().surfaceFormat());
}

/// Answers one line, and says whether it went well.
bool answer(drive::Driver& driver, drive::Arguments& line) {
    engine::JsonWriter reply;
    bool ok = true;
    try {
        // If this throws, the reply is still empty, so a failed command answers with just "ok" and
        // "error". Exceptions other than CommandError pass through and are not answered.
        reply = driver.run(line);
    } catch (const drive::CommandError& error) {
        reply.add("error", error.what());
        ok = false;
    }
    // Flushed at once, so that a program feeding commands through a pipe can read each answer
    // before it sends the next line.
    std::cout << engine::JsonWriter().add("ok", ok).merge(reply).text() << '\n' << std::flush;
    return ok;
}

// Empty lines are skipped without a reply. Stopping at an error returns before driver.close() is
// called.
int obey(drive::Driver& driver, std::istream& commands, bool stopsAtError) {
    // The ending is checked before reading, so once a command has ended the run, no further line
    // is waited for.
    for (std::string text; driver.ending() == drive::Driver::Ending::none && std::getline(commands, text);) {
        drive::Arguments line(text);
        if (!line.empty() && !answer(driver, line) && stopsAtError) return EXIT_FAILURE;
    }
    // Leaves without driver.close(), destructors or exit handlers, so nothing gets a last chance
    // to save. The answers are already flushed by then.
    if (driver.ending() == drive::Driver::Ending::crash) std::_Exit(EXIT_SUCCESS);
    // As the game does.
    return driver.close() == engine::SaveFailure::none ? EXIT_SUCCESS : desktop::Host::kProgressLostStatus;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("Plays Quorvane without a display, as fast as it can. See docs/driver.md.", "quorvane-drive");
    desktop::Options options{.platform = {"en", "JP"}};
    std::optional<unsigned> seed;
    std::int64_t clock = kDefaultClock;
    bool inWindow = false;
    std::string script;
    command.add_option("--device-language", options.platform.language, "Such as en, ja or zh")->capture_default_str();
    command.add_option("--country", options.platform.country, "The device's country")->capture_default_str();
    command.add_option("--seed", seed, "Replaces the game's own seed");
    command.add_option("--clock", clock, "The wall clock at the start, in seconds since the epoch");
    command.add_flag("--window", inWindow, "Plays in the game's window, with sound, in real time");
    command.add_option("script", script, "The commands (standard input without it)")->check(CLI::ExistingPath);
    if (const auto status = desktop::parseCommandLine(command, options, argc, argv)) return *status;
    if (options.dataDirectory.empty()) {
        engine::log::error("--data-dir is required: the driver never touches a player's own save");
        return EXIT_FAILURE;
    }

    // The clock and the seed must be in place before the host is created and opened, so that
    // whatever start-up reads from them repeats from run to run.
    engine::wallclock::useVirtual(clock);
    if (seed) engine::rng::pin(*seed);
    desktop::Host host;
    // The driver gets a bare pointer to this, so it is declared before the driver and therefore
    // outlives it.
    const auto showing = inWindow ? std::make_unique<drive::Showing>() : nullptr;
    if (const engine::Outcome opened = open(host, showing.get(), options); !opened) {
        engine::log::error("{}", opened.error);
        return EXIT_FAILURE;
    }

    // Without --seed the driver gets 1, though the engine's generator has not been pinned above. A
    // seed of 0 counts as given.
    drive::Driver driver(host, showing.get(), seed.value_or(1));
    // On standard input a failed command is answered and the next one is read, while a script
    // stops at its first failure.
    if (script.empty()) return obey(driver, std::cin, false);
    std::ifstream file(script);
    return obey(driver, file, true);
}
