#pragma once

#include "kit/economy/RezirodiItemInfo.h"

namespace quorvane {

/// What the player owns of one producer. Every change is stored at once.
class RezirodiItem {
public:
    /// Also forgets the upgrades.
    void init(int id);
    void load();
    void buy();
    void upgrade(int index);

    int level() const { return level_; }
    bool hasUpgrade(int index) const { return isUpgrade(index) && upgrades_[index]; }
    static bool isUpgrade(int index) { return index >= 0 && index < kItemUpgradeCount; }

private:
    int id_ = 0;
    int level_ = 0;
    std::array<bool, kItemUpgradeCount> upgrades_{};
};

}  // namespace quorvane
