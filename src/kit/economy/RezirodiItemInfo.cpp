#include "kit/economy/RezirodiItemInfo.h"

#include "engine/base/Saturate.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kLevelsPerBonus = 10;

/// The ratio is that of the level which the next price buys.
float ratioAfter(const RezirodiItemInfo& info, int purchase) {
    return info.getIncCostRatio(saturate<int>(purchase + 2.0));
}

std::int64_t costByRatios(const RezirodiItemInfo& info, int level) {
    std::int64_t cost = info.baseCost;
    for (int k = 0; k < level; ++k) cost = saturate(static_cast<float>(cost) * ratioAfter(info, k));
    return cost;
}

/// Past the end of the list, the step from one increment to the next grows by the ratios.
std::int64_t costByIncrements(const RezirodiItemInfo& info, int level) {
    std::int64_t cost = info.baseCost, increment = 0;
    double step = 0;
    for (int k = 0; k < level; ++k) {
        if (k < std::ssize(info.customIncCost)) {
            step = static_cast<double>(saturatingSubtract(info.customIncCost[k], increment));
            increment = info.customIncCost[k];
        } else {
            step *= ratioAfter(info, k);
            increment = saturate(step + static_cast<double>(increment));
        }
        cost = saturatingAdd(cost, increment);
    }
    return cost;
}

}  // namespace

std::int64_t RezirodiItemInfo::getProduceRate(int level) const {
    const int bonuses = level > 0 ? level / kLevelsPerBonus : 0;
    return saturatingAdd(saturatingMultiply(produceAmount, level), saturatingMultiply(produceAmountLv10Bonus, bonuses));
}

std::int64_t RezirodiItemInfo::getCost(int level) const {
    return hasCustomIncCost ? costByIncrements(*this, level) : costByRatios(*this, level);
}

}  // namespace quorvane
