#pragma once

#include "app/XmlRes.h"
#include "kit/economy/RezirodiItemInfo.h"

namespace quorvane {

inline constexpr int kProducerCount = 10;
inline constexpr int kTapLevelCount = 6;

/// Every number of the idle tap economy. Without a file, or with a broken one, all are 0.
class RezirodiRes final : public XmlRes {
public:
    void init() { XmlRes::init("Verodazo/rezirodi.xml"); }
    void readData(tinyxml2::XMLElement* data) override;

    /// By the file's Id less one.
    std::array<RezirodiItemInfo, kProducerCount> items{};
    long long baseProduceAmount = 0;
    std::array<int, kItemUpgradeCount> itemUpgradeBonus{};
    /// By tap level less one.
    std::array<long long, kTapLevelCount> tapScore{}, tapCost{}, tapUpgradeUnlockCount{}, tapProduceAmount{};
    /// Time away counts in full up to `fullRateSleepSeconds`, then divided by `sleepRatio`, up to `maxSleepSeconds`.
    long long maxSleepSeconds = 0;
    long long fullRateSleepSeconds = 0;
    int sleepRatio = 0;
    long long feverSeconds = 0;
    float feverRatio = 0;

private:
    void readItems(const tinyxml2::XMLElement& data);
};

/// Shows each way of reading a table, and keeps nothing.
class SampleRes final : public XmlRes {
public:
    void readData(tinyxml2::XMLElement* data) override;
};

}  // namespace quorvane
