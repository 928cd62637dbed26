#pragma once

#include "app/Limits.h"
#include "engine/Fwd.h"

/// The measures of the field, in points up from its bottom edge. The road grows by a storey with each open floor.
namespace quorvane::tower {

/// Every floor but the roof is the home of a job.
inline constexpr int kJobCount = kFloorCount - 1;
inline constexpr int kFloorHeight = 250;

/// Where floor `number` ends and the next begins; the top of the road, for the highest open floor.
constexpr int floorTop(int number) {
    return number * kFloorHeight + 450;
}

/// How far the field can be scrolled.
constexpr int fieldHeight(int openFloors) {
    return openFloors * kFloorHeight + 1095;
}

/// The upper edge of the citadel's picture, a little beyond the field's.
constexpr int summit(int openFloors) {
    return openFloors * kFloorHeight + 1155;
}

/// The middle of the court before the citadel.
constexpr int court(int openFloors) {
    return openFloors * kFloorHeight + 805;
}

/// How long the view takes from the altar to the boss.
constexpr float climbSeconds(int openFloors) {
    return static_cast<float>(openFloors - 1) * 0.05f;
}

/// Whether a point of the screen lies strictly within `reach` of a point of the field scrolled by `offsetY`.
bool isWithinReach(engine::Vec2 screenPoint, engine::Vec2 fieldPoint, engine::Size reach, float offsetY);
/// Half the node's size and a margin for the finger, in whole points.
engine::Size fingerReach(const engine::Node& node);
/// Whether the finger is on a node that is placed in the field's own space.
bool isTouched(const engine::Node& node, engine::Vec2 screenPoint, float offsetY);

}  // namespace quorvane::tower
