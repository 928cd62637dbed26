#pragma once

#include <optional>
#include <string>

#include "desktop/platform/DesktopPlatform.h"
#include "engine/base/Geometry.h"

namespace CLI {
class App;
}

namespace quorvane::desktop {

/// What the game and its driver are both told on the command line.
struct Options {
    /// Empty for "quorvane" in the user's data directory.
    std::string dataDirectory;
    std::string settingsFile;
    /// The frame in pixels.
    std::optional<engine::Size> size;
    PlatformOptions platform;
};

/// Adds --version, --data-dir, --settings and --size to the command's own flags and reads them all.
/// Returns the exit status when the program has nothing more to do: after --help, or a one-line complaint.
std::optional<int> parseCommandLine(CLI::App& command, Options& options, int argc, const char* const* argv);

}  // namespace quorvane::desktop
