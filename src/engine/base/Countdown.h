#pragma once

namespace engine {

/// Frame times do not add up exactly: six sixtieths of a second must still count as a tenth.
inline constexpr double kTimeSlack = 1e-4;

/// The time left until a timer fires.
class Countdown {
public:
    explicit Countdown(float interval) : interval_(interval) {}

    /// Lets `dt` pass. When that uses up the interval, returns the time since it last did, else a negative number.
    float advance(float dt) {
        elapsed_ += dt;
        if (elapsed_ + kTimeSlack < interval_) return -1;
        const auto passed = static_cast<float>(elapsed_);
        elapsed_ = 0;
        return passed;
    }

private:
    float interval_;
    double elapsed_ = 0;
};

}  // namespace engine
