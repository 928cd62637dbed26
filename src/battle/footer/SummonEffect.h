#pragma once

#include <string>

#include "engine/Fwd.h"

namespace quorvane {

/// What a summon does to the field: its name over the gate, then a magic circle and the blows around the boss.
/// The spirit itself is drawn by the main scene.
class SummonEffect {
public:
    void build(engine::Node& parent, int z);

    /// `bannerTop` is the height in the field from which the summon's name hangs.
    void play(int kind, float bannerTop);
    /// Takes the pictures away. Sounds that are still due are played all the same.
    void clear();

private:
    engine::Handle<engine::Sprite> addUnseen(const std::string& path, engine::Vec2 position, int z);
    void darken();
    void announce(int kind, float bannerTop);
    /// Returns its centre.
    engine::Vec2 drawCircle(int kind);
    void rainBombs(int cannonType, engine::Vec2 target);
    void strike(engine::Vec2 target);

    /// Holds the pictures and runs the sounds, which so outlive them.
    engine::Handle<engine::Node> node_;
};

}  // namespace quorvane
