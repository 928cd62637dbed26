#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Geometry.h"

/// What tells the altar's four summons apart, and the footer's measures. Cannon types are numbered from 1.
namespace quorvane::footerRules {

struct Cannon {
    /// What the footer adds to the tower's power.
    std::int64_t attackPerSecond;
    /// How many different pictures its bombs have.
    int bombPictures;
    std::string_view bombSound;
};

const Cannon& cannon(int type);

constexpr int cannonTypeOfLevel(int summonLevel) {
    return summonLevel + 1;
}
constexpr int levelOfCannonType(int type) {
    return type - 1;
}

/// From a summon's shot to its end. It grows with the road, which the view has to travel to the boss.
float summonSeconds(int openFloors, bool crystal);

/// Where one of the six files of soldiers sets out, from the foot of the field's middle.
engine::Vec2 birthOffset(int index);

}  // namespace quorvane::footerRules
