#pragma once

namespace quorvane::drive {

/// Times one lap after another, and remembers the worst.
class Stopwatch {
public:
    struct Times {
        /// What this thread spent on the processor, which other programs hardly change.
        double cpuMs = 0;
        double wallMs = 0;
    };

    void start() { started_ = now(); }
    void stop();
    /// The longest laps since the last call, by either clock.
    Times takeWorst();

private:
    static Times now();

    Times started_, worst_;
};

}  // namespace quorvane::drive
