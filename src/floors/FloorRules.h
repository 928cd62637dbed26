#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/Limits.h"
#include "engine/base/Geometry.h"

/// What tells the nine floors apart, and their arithmetic. Floors are numbered from 1.
namespace quorvane::floorRules {

inline constexpr int kMaxBases = 24;
/// The units that a job needs before each of its items is on sale.
inline constexpr std::array<int, kItemsPerFloor> kItemUnlockLevel = {20, 50, 100};

using ItemsBought = std::array<bool, kItemsPerFloor>;

struct FloorKind {
    /// Per second, of one unit without items.
    std::int64_t unitAttack;
    /// The most that a repair takes of the balance.
    float repairFraction;
    /// For `fieldZ::standingAt`: how far the bases stand before soldiers at the same height.
    int baseDepthBias;
    /// From a base's centre to its door.
    engine::Vec2 birthOffset;
};

const FloorKind& kind(int floor);

/// Only the best item bought counts.
std::int64_t attackPerSecond(int floor, int units, const ItemsBought& bought);
/// In whole G, from a balance in tenths.
std::int64_t repairCost(int floor, std::int64_t attack, std::int64_t coins);
/// Where base `index` stands, from the middle of the road at the height of the top row.
engine::Vec2 baseOffset(int index, bool tablet);
/// The middles of as many places for a cry of that size as the room holds, rows of them from the bottom, with at
/// least `gap` between two and from the room's edges; what is left over goes evenly between them. At least one.
std::vector<engine::Vec2> cryPlaces(const engine::Rect& room, engine::Size cry, engine::Size gap);

}  // namespace quorvane::floorRules
