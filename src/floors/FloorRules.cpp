/*
 * Works out the floors' figures and positions without keeping any state: each result follows from
 * the arguments and the constant tables. Attack and repair cost look up their floor through
 * `kind`, while the two placing functions return bare coordinates for their callers to put sprites
 * at.
 */
#include "floors/FloorRules.h"

#include <algorithm>

#include "engine/base/Saturate.h"
#include "floors/Tower.h"

namespace quorvane::floorRules {

using namespace engine;

namespace {

// Row 0 is floor 1; `at` throws for a floor outside the table.
constexpr std::array<FloorKind, tower::kJobCount> kKinds = {{
    {1, 0.05f, 1070, {-2, -44}},
    {5, 0.06f, 1070, {-2, -44}},
    {22, 0.07f, 1060, {-2, -44}},
    {90, 0.08f, 1070, {-2, -44}},
    {540, 0.09f, 1070, {-2, -44}},
    {2'970, 0.10f, 1070, {-2, -44}},
    {13'365, 0.11f, 1060, {-2, -30}},
    {66'825, 0.13f, 1060, {-2, -44}},
    {501'187, 0.15f, 1060, {-2, -44}},
}};

constexpr std::array<int, kItemsPerFloor> kItemMultiplier = {2, 20, 200};
/// A repair costs at most what the floor earns in this time.
constexpr int kRepairSeconds = 100;

}  // namespace

const FloorKind& kind(int floor) {
    return kKinds.at(floor - 1);
}

std::int64_t attackPerSecond(int floor, int units, const ItemsBought& bought) {
    int multiplier = 1;
    // The last item bought wins and none add up: 10 units on floor 3 with the first two items make
    // 22 * 20 * 10 = 4,400.
    for (int item = 0; item < kItemsPerFloor; ++item) {
        if (bought[item]) multiplier = kItemMultiplier[item];
    }
    return saturatingMultiply(kind(floor).unitAttack * multiplier, units);
}

std::int64_t repairCost(int floor, std::int64_t attack, std::int64_t coins) {
    // On floor 1 an attack of 10 allows a price of 1,000, but 5,000 G in hand allows only 250, so
    // the repair costs 250.
    const std::int64_t shareOfBalance = saturate(static_cast<float>(coins) / kTenths * kind(floor).repairFraction);
    return std::min(saturatingMultiply(attack, kRepairSeconds), shareOfBalance);
}

Vec2 baseOffset(int index, bool tablet) {
    constexpr int kColumns = 4, kColumnPitch = 55, kRowPitch = 60, kMiddleRowShift = 20;
    // Pairs, left then right, fill a row outwards before the next row down: index 10 is pair 5,
    // column 1 of row 1, at {-185, -60}.
    const int column = index / 2 % kColumns;
    const int row = index / 2 / kColumns;
    const int outwards = kColumnPitch * (column + (tablet ? 1 : 0)) + (row == 1 ? kMiddleRowShift : 0);
    const bool left = index % 2 == 0;
    return {left ? -110 - outwards : 108 + outwards, -kRowPitch * row};
}

std::vector<Vec2> cryPlaces(const Rect& room, Size cry, Size gap) {
    // n cries need n + 1 gaps. At least one is counted even in a room too small, so a caller may
    // take an index modulo the number of places.
    const auto fitting = [](float room, float each, float gap) {
        return std::max(1, static_cast<int>((room - gap) / (each + gap)));
    };
    const int columns = fitting(room.size.width, cry.width, gap.width);
    const int rows = fitting(room.size.height, cry.height, gap.height);
    // A room 100 wide with cries of 20 and gaps of 12 holds two, 40 apart, with their middles at
    // 30 and 70.
    const auto pitch = [](float room, float each, int count) {
        return each + (room - each * static_cast<float>(count)) / static_cast<float>(count + 1);
    };
    const Vec2 step{pitch(room.size.width, cry.width, columns), pitch(room.size.height, cry.height, rows)};
    // The first middle stands a step in from the corner, less half a cry.
    const Vec2 first = room.origin + step - cry.center();
    std::vector<Vec2> places;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            places.push_back(first + Vec2(step.x * static_cast<float>(column), step.y * static_cast<float>(row)));
        }
    }
    return places;
}

}  // namespace quorvane::floorRules
