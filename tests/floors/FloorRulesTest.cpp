/*
 * Pins the arithmetic of the floor rules to worked numbers, with plain calls and no stage or
 * shared state.
 */
#include "floors/FloorRules.h"

#include <gtest/gtest.h>

namespace quorvane::floorRules {
namespace {

TEST(FloorRules, OnlyTheBestItemCounts) {
    EXPECT_EQ(attackPerSecond(2, 10, {}), 50);
    // The second item alone also gives 440 per level, as 22'000 at level 50 in the floor tests
    // shows, so owning the first adds nothing.
    EXPECT_EQ(attackPerSecond(3, 1, {true, true, false}), 440);
    EXPECT_EQ(attackPerSecond(7, 1, {true, false, true}), 2'673'000);
    EXPECT_EQ(attackPerSecond(9, 100, {false, false, true}), 10'023'740'000);
}

TEST(FloorRules, ARepairCostsTheLesserOfItsIncomeAndAShareOfTheBalance) {
    // Income bounds this one: 100 times 50 is 5000, below 0.6% of the balance, which is 6000.
    EXPECT_EQ(repairCost(2, 50, 1'000'000), 5000);
    // Now the share is the lesser: 0.6% of 50'000 is 300.
    EXPECT_EQ(repairCost(2, 50, 50'000), 300);
    EXPECT_EQ(repairCost(8, INT64_MAX, 10'000), 130);
    EXPECT_EQ(repairCost(1, 1, 0), 0);
}

TEST(FloorRules, BasesAlternateSidesAndFillRowsOutwards) {
    EXPECT_EQ(baseOffset(0, false), engine::Vec2(-110, 0));
    EXPECT_EQ(baseOffset(3, false), engine::Vec2(163, 0));
    // Index 8 already stands 60 lower and 23 stands 120 lower, which fits rows of eight.
    EXPECT_EQ(baseOffset(8, false), engine::Vec2(-130, -60));
    EXPECT_EQ(baseOffset(23, true), engine::Vec2(328, -120));
}

}  // namespace
}  // namespace quorvane::floorRules
