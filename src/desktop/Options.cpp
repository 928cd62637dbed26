/*
 * Registers the shared command-line flags, parses them into Options and turns each way that
 * parsing can stop into an exit status. A bad --size throws CLI11's validation error from
 * parseSize, so it ends in the same one-line complaint as an unknown flag.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <sstream>

#include "engine/base/Log.h"

namespace quorvane::desktop {
namespace {

// Differs from EXIT_FAILURE, for a game that could not start, and from Host::kProgressLostStatus,
// which is 3.
constexpr int kUsageError = 2;

engine::Size parseSize(const std::string& text) {
    constexpr int smallest = 160, largest = 8192;
    std::istringstream words(text);
    int width = 0, height = 0;
    char times = 0;
    words >> width >> times >> height;
    // The text must be used up as well: 640x1136 reads as 640, x and 1136, while 640x1136px leaves
    // letters behind and is refused.
    if (words.fail() || !words.eof() || times != 'x' || std::min(width, height) < smallest ||
        std::max(width, height) > largest)
        throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT, each {} to {}", smallest, largest));
    return {width, height};
}

}  // namespace

std::optional<int> parseCommandLine(CLI::App& command, Options& options, int argc, const char* const* argv) {
    command.set_version_flag("--version", "Quorvane " QUORVANE_VERSION);
    command.add_option("--data-dir", options.dataDirectory, "Where the game is saved ($XDG_DATA_HOME/quorvane)")
        ->type_name("DIR");
    command.add_option("--settings", options.settingsFile, "A JSON object that overrides the default settings")
        ->type_name("FILE");
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = parseSize(text); },
            "The screen's size in pixels, such as 640x1136")
        ->type_name("WxH");
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& answered) {
        // CLI::Success derives from ParseError, so it has to be caught first, or --help would be
        // logged as an error.
        return command.exit(answered);
    } catch (const CLI::ParseError& error) {
        engine::log::error("{} (see --help)", error.what());
        return kUsageError;
    }
}

}  // namespace quorvane::desktop
