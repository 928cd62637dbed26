#pragma once

#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Animation.h"

/// The vocabulary of actions. Times are in seconds and angles in degrees, clockwise:
///
///     node.run(sequence(delay(0.5f), easeInOut(scaleTo(0.5f, 1), 3), call(done)));
namespace engine {

// Instant steps.
Action call(std::function<void()> function);
/// Receives the node that runs the action, which spares the closure a handle to it.
Action callWithNode(std::function<void(Node&)> function);
Action appear();
Action disappear();
Action place(Vec2 position);
Action removeSelf();

// Changes over time, starting from whatever the node has when the step begins.
Action delay(float duration);
Action moveTo(float duration, Vec2 position);
/// Adds to other motion instead of overriding it.
Action moveBy(float duration, Vec2 offset);
Action scaleTo(float duration, float scale);
Action scaleTo(float duration, float scaleX, float scaleY);
/// By the shorter way round.
Action rotateTo(float duration, float angle);
Action fadeTo(float duration, int opacity);
Action fadeIn(float duration);
Action fadeOut(float duration);
Action tintTo(float duration, Color color);
/// On a sprite. Keep the action rather than the animation when it is run often.
Action animate(Animation animation);

// Combinations.
Action sequence(std::vector<Action> steps);
/// All at once, lasting as long as the longest.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
/// Nothing follows it, and it cannot be eased.
Action repeatForever(Action action);

template <class... Rest>
Action sequence(Action first, Action second, Rest... rest) {
    return sequence(std::vector<Action>{std::move(first), std::move(second), std::move(rest)...});
}

template <class... Rest>
Action spawn(Action first, Action second, Rest... rest) {
    return spawn(std::vector<Action>{std::move(first), std::move(second), std::move(rest)...});
}

/// The common `sequence(delay(seconds), call(function))`.
Action after(float seconds, std::function<void()> function);

// Easings: the same action in the same time, at an uneven pace.
Action easeIn(Action action, float rate);
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);
Action easeSineIn(Action action);
Action easeSineOut(Action action);
Action easeSineInOut(Action action);
Action easeExponentialIn(Action action);
Action easeExponentialOut(Action action);
Action easeExponentialInOut(Action action);
Action easeBackIn(Action action);
Action easeBackOut(Action action);

}  // namespace engine
