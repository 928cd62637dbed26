#pragma once

#include "engine/base/Saturate.h"
#include "floors/Tower.h"

/// The part of the battle node's drawing order that the floors need; battle/ZOrder.h has the rest.
namespace quorvane::fieldZ {

/// The lower a thing stands on the road, the nearer it is drawn. A larger `bias` brings it forward.
constexpr int standingAt(float y, int openFloors, int bias = 1040) {
    return engine::saturate<int>(static_cast<float>(openFloors * tower::kFloorHeight + bias) - (y - 500));
}

inline constexpr int kRoof = 1;
inline constexpr int kJobMenu = 5154;
inline constexpr int kJobMenuTab = 5155;

}  // namespace quorvane::fieldZ
