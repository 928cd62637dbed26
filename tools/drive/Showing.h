#pragma once

#include <chrono>

#include "desktop/window/Window.h"
#include "drive/Stopwatch.h"

namespace quorvane::drive {

/// A run in the game's own window, at a player's pace, with every frame timed.
struct Showing {
    desktop::Window window;
    Stopwatch stopwatch;

    /// Shows the frame that has just been stepped, and waits out what is left of its `seconds`.
    void finishFrame(double seconds);

private:
    std::chrono::steady_clock::time_point frameEnd_;
};

}  // namespace quorvane::drive
