#pragma once

namespace quorvane::desktop {

/// Turns the uneven time between passes of the window's loop into sixty even steps a second.
class FramePacer {
public:
    static constexpr double kStep = 1.0 / 60;
    /// A longer pause is a suspended machine, not a slow frame.
    static constexpr double kLongGap = 5;

    /// The steps to run now that `seconds` have passed. What a stall has cost is not made up.
    int advance(double seconds);
    double secondsToNextStep() const { return kStep - owed_; }

private:
    double owed_ = 0;
};

}  // namespace quorvane::desktop
