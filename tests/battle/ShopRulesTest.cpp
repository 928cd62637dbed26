/*
 * Pins the shop's prices and payments to exact values, chosen where truncation, the 64-bit limit
 * or a fraction of a coin decides the result.
 */
#include "battle/shop/ShopRules.h"

#include <gtest/gtest.h>

namespace quorvane::shop {
namespace {

TEST(ShopRules, HirePricesGrowInTruncatedSinglePrecisionSteps) {
    const struct {
        int job, owned;
        std::int64_t price;
    } cases[] = {
        {1, 0, 200},
        {1, 1, 40},
        {1, 2, 46},
        {1, 3, 52},
        {1, 4, 59},
        {1, 5, 67},
        {1, 9, 116},
        {1, 10, 133},
        {1, 20, 529},
        {1, 100, 37'741'612},
        {2, 2, 391},
        {5, 5, 373'392},
        {8, 2, 275'895'424},
        {9, 1, 4'210'987'751},
        {9, 2, 4'674'196'480},
        {1, 400, INT64_MAX},
        {9, INT32_MAX, INT64_MAX},
    };
    for (const auto& [job, owned, price] : cases) EXPECT_EQ(hirePrice(job, owned), price) << job << " with " << owned;
}

TEST(ShopRules, FixedPricesAreFoundByLevel) {
    EXPECT_EQ(itemPrice(1, 1), 990);
    EXPECT_EQ(itemPrice(9, 3), 232'844'452'282'041);
    EXPECT_EQ(summonUpgradePrice(2), 20'000'000'000);
    EXPECT_EQ(knightPrice(0), 10);
    EXPECT_EQ(knightPrice(3), 10'000);
    EXPECT_EQ(knightPrice(9), 10'000'000'000);
    EXPECT_EQ(unitsToUnlock(2), 50);
    EXPECT_EQ(unitsToUnlock(0), 0);
}

// The balance counts tenths of a coin: 1'999 holds only 199 whole coins, and paying 200 out of
// 2'007 leaves 7 tenths.
TEST(ShopRules, OnlyWholeCoinsPay) {
    EXPECT_FALSE(canAfford(1'999, 200));
    EXPECT_TRUE(canAfford(2'000, 200));
    EXPECT_EQ(balanceAfter(2'007, 200), 7);
    EXPECT_FALSE(canAfford(INT64_MAX, hirePrice(1, 400)));
}

}  // namespace
}  // namespace quorvane::shop
