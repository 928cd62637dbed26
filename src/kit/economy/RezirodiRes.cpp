/*
 * Fills the economy's table from an XML root element. Plain values and lists are read straight
 * into the fields; the items come last, each starting from the lists that the root shares and then
 * reading its own over them. An item's Id decides its slot, not its place in the file. A null root
 * leaves the table as it was.
 */
#include "kit/economy/RezirodiRes.h"

#include <tinyxml2.h>

#include "engine/base/Saturate.h"

namespace quorvane {

using tinyxml2::XMLElement;

namespace {

constexpr int kSecondsPerHour = 3600;

/// Overwrites as many places as the child of that name lists.
template <class T, std::size_t count>
void readList(const XMLElement& parent, const char* name, std::array<T, count>& values) {
    const XMLElement* list = parent.FirstChildElement(name);
    // The element type of the array picks the reader at compile time; whatever is neither int nor
    // float is read as long long.
    if constexpr (std::is_same_v<T, int>) {
        XmlRes::getXMLintArray(list, values.data(), count);
    } else if constexpr (std::is_same_v<T, float>) {
        XmlRes::getXMLfloatArray(list, values.data(), count);
    } else {
        XmlRes::getXMLlonglongArray(list, values.data(), count);
    }
}

// Null both when there is no ItemArray and when it is empty, so the loops over items simply do not
// run.
const XMLElement* firstItem(const XMLElement& data) {
    const XMLElement* items = data.FirstChildElement("ItemArray");
    return items ? items->FirstChildElement() : nullptr;
}

/// The lists that the root gives for all items, and that an item may give for itself.
void readSharedLists(const XMLElement& parent, RezirodiItemInfo& info) {
    readList(parent, "ItemUpgradeUnlockLevel", info.upgradeUnlockLevel);
    readList(parent, "IncCostLevel", info.incCostLevel);
    readList(parent, "IncCostRatio", info.incCostRatio);
}

void readItem(const XMLElement& item, const RezirodiItemInfo& defaults, RezirodiItemInfo& info) {
    // The defaults must go in before the item's own lists are read; the other way round they would
    // wipe out what the item gives for itself.
    info.upgradeUnlockLevel = defaults.upgradeUnlockLevel;
    info.incCostLevel = defaults.incCostLevel;
    info.incCostRatio = defaults.incCostRatio;
    info.produceAmount = XmlRes::getXMLLongLongValue(&item, "ProduceAmount");
    info.produceAmountLv10Bonus = XmlRes::getXMLLongLongValue(&item, "ProduceAmountLv10Bonus");
    info.baseCost = XmlRes::getXMLLongLongValue(&item, "BaseCost");
    readList(item, "ItemUpgradeCost", info.upgradeCost);
    readSharedLists(item, info);
    // The presence of the element is enough to switch the item to prices by increments. Nothing
    // here clears the flag, which relies on `readItems` having blanked the slot.
    if (item.FirstChildElement("CustomIncCost")) info.hasCustomIncCost = true;
    readList(item, "CustomIncCost", info.customIncCost);
}

}  // namespace

void RezirodiRes::readData(XMLElement* data) {
    if (!data) return;
    readList(*data, "ItemUpgradeBonus", itemUpgradeBonus);
    readList(*data, "TapScore", tapScore);
    readList(*data, "TapCost", tapCost);
    readList(*data, "TapUpgradeUnlockCount", tapUpgradeUnlockCount);
    readList(*data, "TapProduceAmount", tapProduceAmount);
    baseProduceAmount = getXMLLongLongValue(data, "BaseProduceAmount");
    // Hours become seconds, so 8 gives 28800; a huge value stops at the 64-bit limit.
    maxSleepSeconds = engine::saturatingMultiply(getXMLLongLongValue(data, "MaxSleepHour"), kSecondsPerHour);
    fullRateSleepSeconds = engine::saturatingMultiply(getXMLLongLongValue(data, "SleepFirstHour"), kSecondsPerHour);
    sleepRatio = static_cast<int>(getXMLLongLongValue(data, "SleepRatio"));
    feverSeconds = getXMLLongLongValue(data, "FeverSecond");
    feverRatio = getXMLfloatValue(data, "FeverRatio");
    readItems(*data);
}

void RezirodiRes::readItems(const XMLElement& data) {
    RezirodiItemInfo defaults;
    readSharedLists(data, defaults);
    // Without this, a second read would keep old items whose Id is gone, and old flags for custom
    // prices.
    items = {};
    for (const XMLElement* item = firstItem(data); item; item = item->NextSiblingElement()) {
        const long long id = getXMLLongLongValue(item, "Id");
        // Ids 1 to 10 go to slots 0 to 9, and an item with any other Id is skipped. If an Id comes
        // twice, both are read into the same slot and the later amounts win.
        if (id >= 1 && id <= kProducerCount) readItem(*item, defaults, items[id - 1]);
    }
}

void SampleRes::readData(XMLElement* data) {
    if (!data) return;
    constexpr std::size_t kListLength = 5;
    std::array<int, kListLength> integers{};
    std::array<float, kListLength> floats{};
    std::array<long long, kListLength> longIntegers{};
    // One list of each element type, so that every branch of `readList` is used.
    readList(*data, "IntArray", integers);
    readList(*data, "FloatArray", floats);
    readList(*data, "LongLongArray", longIntegers);
    getXMLLongLongValue(data, "LongLongValue");
    getXMLfloatValue(data, "FloatValue");
    for (const XMLElement* item = firstItem(*data); item; item = item->NextSiblingElement())
        getXMLLongLongValue(item, "Id");
}

}  // namespace quorvane
