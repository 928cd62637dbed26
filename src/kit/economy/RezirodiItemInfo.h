#pragma once

#include <array>
#include <cstdint>

namespace quorvane {

inline constexpr int kItemUpgradeCount = 3;

/// What the table says of one producer.
struct RezirodiItemInfo {
    /// Per second at that level, before any upgrade.
    std::int64_t getProduceRate(int level) const;
    float getIncCostRatio(int index) const { return incCostRatio[index <= incCostLevel[0] ? 0 : 1]; }
    /// The price of going from that level to the next.
    std::int64_t getCost(int level) const;

    long long produceAmount = 0;
    long long produceAmountLv10Bonus = 0;
    long long baseCost = 0;
    /// Whether prices rise by the increments below rather than by the ratios alone.
    bool hasCustomIncCost = false;
    std::array<long long, 20> customIncCost{};
    /// The first ratio holds up to the first level, and the second from there on.
    std::array<int, 2> incCostLevel{};
    std::array<float, 2> incCostRatio{};
    std::array<int, kItemUpgradeCount> upgradeUnlockLevel{};
    std::array<int, kItemUpgradeCount> upgradeCost{};
};

}  // namespace quorvane
