#pragma once

#include <random>

#include "drive/Player.h"

namespace quorvane::drive {

/// Plays at random. It has dice of its own, so the game draws the same numbers with or without it.
class Monkey {
public:
    Monkey(Player& player, unsigned seed) : player_(player), dice_(seed) {}

    /// Returns the number of inputs made.
    int play(double seconds);

private:
    int act();
    engine::Vec2 target();
    engine::Vec2 within(const engine::Rect& area);
    int below(int limit) { return static_cast<int>(dice_() % limit); }
    float share() { return static_cast<float>(below(1000)) / 1000; }

    Player& player_;
    std::mt19937 dice_;
};

}  // namespace quorvane::drive
