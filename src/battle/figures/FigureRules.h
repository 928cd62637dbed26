#pragma once

#include "engine/base/Geometry.h"

namespace quorvane {

enum class Facing { front, back, left, right };

/// Where figures go.
namespace figureRules {

Facing facing(engine::Vec2 from, engine::Vec2 to);
/// How far sideways a soldier born at `x` on that floor walks to reach the road.
float marchOutDistance(float x, float centerX, int floor);
float marchUpSeconds(float y, int openFloors);

/// The ring at the boss's feet on which charges end.
struct BossRing {
    engine::Vec2 boss;
    float bossHeight;
    int radius;
    /// How many times wider than high the ring is.
    float flattening;
};

struct Charge {
    engine::Vec2 target;
    Facing facing;
};

Charge charge(engine::Vec2 from, const BossRing& ring);
engine::Vec2 blownAwayTo(engine::Vec2 from, engine::Size screen, float centerX, int openFloors);

/// The altar's platform, which the crew keeps off.
struct Altar {
    float centerX;
    engine::Size size;

    bool covers(engine::Vec2 point) const;
    float besideX(bool right) const;
};

/// Where a step of the crew that aims at `wish` ends.
engine::Vec2 crewStep(engine::Vec2 from, engine::Vec2 wish, float figureHeight, float screenWidth, const Altar& altar);

}  // namespace figureRules
}  // namespace quorvane
