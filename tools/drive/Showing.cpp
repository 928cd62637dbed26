/*
 * Paces a windowed run in real time, keeping the sleep between frames out of the measured laps.
 */
#include "drive/Showing.h"

#include <thread>

namespace quorvane::drive {

void Showing::finishFrame(double seconds) {
    using namespace std::chrono;
    window.showFrame();
    SDL_PumpEvents();
    stopwatch.stop();
    // After a late frame the deadline starts again from now, so later frames don't rush to catch
    // up.
    frameEnd_ = std::max(frameEnd_ + duration_cast<nanoseconds>(duration<double>(seconds)), steady_clock::now());
    std::this_thread::sleep_until(frameEnd_);
    stopwatch.start();
}

}  // namespace quorvane::drive
