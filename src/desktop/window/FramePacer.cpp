#include "desktop/window/FramePacer.h"

namespace quorvane::desktop {
namespace {

/// Enough to keep time on a display or a machine that manages only ten pictures a second.
constexpr int kMostSteps = 6;
/// A display's refresh jitters around the step; without this, passes would alternate between none and two.
constexpr double kEarliness = 0.002;

}  // namespace

int FramePacer::advance(double seconds) {
    owed_ += seconds;
    if (owed_ > (kMostSteps + 1) * kStep) owed_ = kStep;
    int steps = 0;
    for (; owed_ + kEarliness >= kStep && steps < kMostSteps; ++steps) owed_ -= kStep;
    return steps;
}

}  // namespace quorvane::desktop
