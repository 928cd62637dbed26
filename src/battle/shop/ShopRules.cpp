/*
 * Works out prices and balances from tables and plain arithmetic, keeping no state. Prices are in
 * whole G while a balance counts tenths, and canAfford and balanceAfter are where the two meet.
 * Sums that outgrow 64 bits are held at the limit instead of wrapping round.
 */
#include "battle/shop/ShopRules.h"

#include <array>

#include "app/Limits.h"
#include "engine/base/Saturate.h"
#include "floors/FloorRules.h"
#include "floors/Tower.h"

namespace quorvane::shop {

namespace {

struct JobPrices {
    std::int64_t firstHire;
    /// The second unit's price, from which the later ones grow.
    std::int64_t hireBase;
    float growth;
    std::array<std::int64_t, kItemsPerFloor> items;
};

// Row 0 is job 1. The last two jobs grow more slowly, by 1.13 and 1.11 a unit.
constexpr std::array<JobPrices, tower::kJobCount> kJobs = {{
    {200, 40, 1.15f, {990, 65'552, 71'035'974}},
    {3'400, 340, 1.15f, {8'415, 557'192, 603'805'781}},
    {26'010, 2'601, 1.15f, {64'377, 4'262'522, 4'619'114'231}},
    {280'908, 18'727, 1.15f, {463'515, 30'690'162, 33'257'622'463}},
    {4'269'801, 213'490, 1.15f, {5'284'073, 349'867'847, 379'136'896'083}},
    {58'709'772, 2'348'390, 1.15f, {58'124'804, 3'848'546'318, 4'170'505'856'916}},
    {259'461'288, 22'192'293, 1.15f, {549'279'405, 36'368'762'706, 39'411'280'347'858}},
    {2'638'189'407, 244'155'231, 1.13f, {4'405'922'535, 172'341'616'305, 77'680'557'868'554}},
    {44'219'755'031, 4'210'987'751, 1.11f, {55'109'642'282, 1'261'586'275'102, 232'844'452'282'041}},
}};

// Indexed by the level the player has. The top level needs an entry too, because the shop asks for
// a price there as well and the lookup would throw without one.
constexpr std::array<std::int64_t, kMaxSummonLevel + 1> kSummonUpgrades = {200'000, 50'000'000, 20'000'000'000,
                                                                           5'000'000'000'000};

}  // namespace

std::int64_t hirePrice(int job, int owned) {
    const JobPrices& prices = kJobs.at(job - 1);
    if (owned <= 0) return prices.firstHire;

    // Rounded to single precision and truncated at every step, so it is not the same as a power of the growth.
    std::int64_t price = prices.hireBase;
    // For owned = 1 to 4, job 1 asks 40, 46, 52 and 59 G, where a plain power would give 60 at the
    // end. The loop stops early once the price has reached the limit.
    for (int unit = 1; unit < owned && price < INT64_MAX; ++unit) {
        price = engine::saturate(static_cast<float>(price) * prices.growth);
    }
    return price;
}

std::int64_t itemPrice(int job, int item) {
    return kJobs.at(job - 1).items.at(item - 1);
}

std::int64_t summonUpgradePrice(int level) {
    return kSummonUpgrades.at(level);
}

std::int64_t knightPrice(int level) {
    std::int64_t price = 10;
    // Ten times more for each knight: level 0 asks 10 G, level 2 asks 1,000.
    for (int knight = 0; knight < level; ++knight) price = engine::saturatingMultiply(price, 10);
    return price;
}

int unitsToUnlock(int item) {
    return item >= 1 && item <= kItemsPerFloor ? floorRules::kItemUnlockLevel[item - 1] : 0;
}

bool canAfford(std::int64_t coins, std::int64_t price) {
    // Dividing the balance cannot overflow, as multiplying the price could. 1,999 tenths are 199
    // whole G, too few for a price of 200.
    return coins / kTenths >= price;
}

std::int64_t balanceAfter(std::int64_t coins, std::int64_t price) {
    return engine::saturatingSubtract(coins, engine::saturatingMultiply(price, kTenths));
}

}  // namespace quorvane::shop
