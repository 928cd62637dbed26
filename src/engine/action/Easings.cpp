/*
 * Changes the pace of an action without changing its length. Each ease function hands a curve and
 * the action to `eased`, whose run starts the inner action on the same node and seeks it to a bent
 * time. `bothEnds` and `reversed` build further curves from those that start gently.
 */
#include <numbers>

#include "engine/action/Actions.h"
#include "engine/action/Recipe.h"

namespace engine {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

/// `curve` maps the share of the time that has passed to the share of the action that is done.
template <class Curve>
Action eased(Action action, Curve curve) {
    using Data = std::pair<Action, Curve>;
    struct Run final : Playback {
        Run(const Data& data, float seconds, Node& node)
            : inner(data.first.start(node)), curve(data.second), duration(seconds) {}
        Lull seek(Performer& performer, double time) override {
            // Curves work on shares but the inner run expects seconds: 1 s into 2 s with a squared
            // curve seeks to 0.25 * 2 = 0.5 s. `back` makes this time negative for a while, so an
            // inner run must bear times before its start.
            inner->seek(performer, curve(std::clamp(static_cast<float>(time) / duration, 0.0f, 1.0f)) * duration);
            return {};
        }
        void finish(Performer& performer) override { inner->finish(performer); }
        std::unique_ptr<Playback> inner;
        Curve curve;
        float duration;
    };
    // Read before `action` is moved from.
    const float duration = action.duration();
    return makeAction<Run>(duration, Data{std::move(action), curve});
}

/// The curve for the first half, and its mirror image for the second.
auto bothEnds(auto curve) {
    // With a squared curve, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
    return [curve](float t) { return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2; };
}

auto reversed(auto curve) {
    return [curve](float t) { return 1 - curve(1 - t); };
}

auto power(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

constexpr auto sine = [](float t) { return 1 - std::cos(t * kQuarterTurn); };
// 2 to the power -10 is about 0.001, so 0 is set apart to begin exactly at the start.
constexpr auto exponential = [](float t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); };
constexpr auto back = [](float t) {
    constexpr float overshoot = 1.70158f;  // a tenth of the way
    return t * t * ((overshoot + 1) * t - overshoot);
};

}  // namespace

Action easeIn(Action action, float rate) {
    return eased(std::move(action), power(rate));
}

Action easeOut(Action action, float rate) {
    // Not the mirror of `easeIn`: at rate 2, a quarter of the time gives 0.5, where `reversed`
    // would give 0.4375.
    return eased(std::move(action), power(1 / rate));
}

Action easeInOut(Action action, float rate) {
    return eased(std::move(action), bothEnds(power(rate)));
}

Action easeSineIn(Action action) {
    return eased(std::move(action), sine);
}

Action easeSineOut(Action action) {
    return eased(std::move(action), reversed(sine));
}

Action easeSineInOut(Action action) {
    return eased(std::move(action), bothEnds(sine));
}

Action easeExponentialIn(Action action) {
    return eased(std::move(action), exponential);
}

Action easeExponentialOut(Action action) {
    return eased(std::move(action), reversed(exponential));
}

Action easeExponentialInOut(Action action) {
    return eased(std::move(action), bothEnds(exponential));
}

Action easeBackIn(Action action) {
    return eased(std::move(action), back);
}

Action easeBackOut(Action action) {
    return eased(std::move(action), reversed(back));
}

}  // namespace engine
