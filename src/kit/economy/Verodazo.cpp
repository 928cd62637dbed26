/*
 * Runs an idle economy: production and taps raise a score, which pays for levels and upgrades.
 * Once loaded, the score changes through `addScore` alone, whether by a frame, a tap or a payment.
 * `process` drives production, the clock and the regular save, and carries fractions over from
 * frame to frame so that slow production still adds up. `loadLocalTime` replaces the fever and the
 * total time in memory, so it belongs between `init` and the first `process`.
 */
#include "kit/economy/Verodazo.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "engine/base/Clock.h"
#include "engine/base/Saturate.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kSecondsBetweenSaves = 5;
constexpr int kTapsBetweenSaves = 10;

bool isItem(int item) {
    return item >= 0 && item < kProducerCount;
}

bool isTapLevel(int level) {
    return level >= 1 && level <= kTapLevelCount;
}

// With a limit of 36000 seconds, 7200 of them in full and a ratio of 2, an absence of 50000 is cut
// to 36000 and is worth 7200 + 28800 / 2 = 21600. A clock that was set back gives a negative
// absence, which counts as 0. With a ratio of 0, the time beyond the full part is worth nothing.
std::int64_t worthOfSleep(std::int64_t seconds, const RezirodiRes& table) {
    seconds = std::max<std::int64_t>(std::min<std::int64_t>(seconds, table.maxSleepSeconds), 0);
    // `seconds` is at least 0 by now, as std::clamp needs a lower bound that does not exceed the
    // upper one.
    const auto inFull = std::clamp<std::int64_t>(table.fullRateSleepSeconds, 0, seconds);
    return inFull + (table.sleepRatio != 0 ? (seconds - inFull) / table.sleepRatio : 0);
}

}  // namespace

void Verodazo::init() {
    table_.init();
    for (int id = 0; id < kProducerCount; ++id) {
        items_[id].init(id);
        items_[id].load();
    }
    load();
    // A stored time of 0 means there is nothing to read back, so a new game may save its times at
    // once.
    timesUnread_ = DataManager::getInstance().loadCounter(keys::kRezirodiLocalTime) != 0;
}

void Verodazo::load() {
    DataManager& data = DataManager::getInstance();
    score_ = data.loadCounter(keys::kRezirodiScore);
    earnedTotal_ = data.loadCounter(keys::kRezirodiMaxScore);
    // Level 1 is owned from the start through the initializer of `tapUpgrades_`, so reading begins
    // at 2.
    for (int level = 2; level <= kTapLevelCount; ++level)
        tapUpgrades_[level - 1] = data.loadData(keys::rezirodiTapUpgrade(level), false);
    tapCount_ = data.loadCounter(keys::kRezirodiTapCount);
    tapScore_ = data.loadCounter(keys::kRezirodiTapScore);
}

void Verodazo::save() {
    DataManager& data = DataManager::getInstance();
    data.saveData(keys::kRezirodiTapCount, tapCount_);
    data.saveData(keys::kRezirodiTapScore, tapScore_);
    // Adding 0 changes neither total and serves to store both.
    addScore(0, true);
    saveLocalTime();
}

void Verodazo::saveLocalTime() {
    // Until they are read back, the times in memory are blank, and the stored ones still owe the time away.
    if (timesUnread_) return;
    DataManager& data = DataManager::getInstance();
    // The moment from which the next `loadLocalTime` measures the absence.
    data.saveData(keys::kRezirodiLocalTime, wallclock::now());
    data.saveData(keys::kRezirodiFeverTime, feverTime_);
    data.saveData(keys::kRezirodiTotalTime, totalTime_);
}

// Reading leaves the stored time as it is, so a second call before the next save would count the
// same absence again.
std::int64_t Verodazo::loadLocalTime() {
    DataManager& data = DataManager::getInstance();
    const std::int64_t leftAt = data.loadCounter(keys::kRezirodiLocalTime);
    feverTime_ = data.loadData(keys::kRezirodiFeverTime, 0.0f);
    totalTime_ = data.loadCounter(keys::kRezirodiTotalTime);
    timesUnread_ = false;
    return leftAt == 0 ? 0 : worthOfSleep(saturatingSubtract(wallclock::now(), leftAt), table_);
}

void Verodazo::process(float dt) {
    processAddScore(dt);
    const float seconds = secondRemainder_ + dt;
    // A remainder of 0.7 and a frame of 0.5 make 1.2: one second is counted and 0.2 is kept.
    totalTime_ = saturatingAdd(totalTime_, saturate(std::floor(seconds)));
    secondRemainder_ = seconds - std::floor(seconds);

    saveCountdown_ -= dt;
    // The countdown starts at 0, so the first frame of positive length already saves. It is then
    // set anew rather than added to, so one long frame causes one save, not several.
    if (saveCountdown_ >= 0) return;
    save();
    saveCountdown_ = kSecondsBetweenSaves;
}

void Verodazo::processAddScore(float dt) {
    const auto rate = static_cast<double>(getTotalProduceRate());
    double amount = dt * rate;
    if (table_.feverRatio > 1 && table_.feverSeconds >= 1 && feverTime_ > 0) {
        // The fever pays its extra only for the part of the frame that it covers. At a rate of
        // 100, a ratio of 3 and 0.25 seconds left, a frame of 0.5 gives 50 + 2 * 100 * 0.25 = 100.
        // The time left may then fall below 0, which counts as over.
        amount += (table_.feverRatio - 1) * rate * std::min(feverTime_, dt);
        feverTime_ -= dt;
    }
    // An amount of 2.75 on a remainder of 0.5 adds 2 + 1 = 3 and keeps 0.25.
    const double whole = std::floor(amount), fractions = scoreRemainder_ + (amount - whole);
    addScore(saturate(whole + std::floor(fractions)), false);
    scoreRemainder_ = fractions - std::floor(fractions);
}

void Verodazo::addScore(std::int64_t amount, bool store) {
    score_ = saturatingAdd(score_, amount);
    // Payments come in as negative amounts: they lower the score but not the total earned.
    if (amount > 0) earnedTotal_ = saturatingAdd(earnedTotal_, amount);
    if (!store) return;
    DataManager::getInstance().saveData(keys::kRezirodiScore, score_);
    DataManager::getInstance().saveData(keys::kRezirodiMaxScore, earnedTotal_);
}

void Verodazo::pay(std::int64_t price) {
    addScore(saturatingSubtract(0, price), true);
}

std::int64_t Verodazo::getTotalProduceRate() const {
    std::int64_t rate = saturatingAdd(table_.baseProduceAmount, table_.tapProduceAmount[getTapLevel() - 1]);
    for (int item = 0; item < kProducerCount; ++item) rate = saturatingAdd(rate, getItemProduceRate(item));
    return rate;
}

std::int64_t Verodazo::getItemProduceRate(int item) const {
    if (!isItem(item)) return 0;
    const std::int64_t rate = table_.items[item].getProduceRate(items_[item].level());
    // Searched from the highest down, because only the best upgrade counts and bonuses do not
    // multiply each other. With bonuses of 2, 4 and 8 and the first and last owned, the rate is
    // taken 8 times.
    for (int best = kItemUpgradeCount - 1; best >= 0; --best)
        if (items_[item].hasUpgrade(best)) return saturatingMultiply(rate, table_.itemUpgradeBonus[best]);
    return rate;
}

void Verodazo::enableFever() {
    // A running fever starts over at full length; the rest of it is not added.
    feverTime_ = static_cast<float>(table_.feverSeconds);
    save();
}

std::int64_t Verodazo::getBuyItemCost(int item) const {
    return isItem(item) ? table_.items[item].getCost(items_[item].level()) : 0;
}

bool Verodazo::canBuyItem(int item) const {
    return isItem(item) && score_ >= getBuyItemCost(item);
}

void Verodazo::buyItem(int item) {
    if (!isItem(item)) return;
    // The price follows from the current level, so it must be paid before `buy` raises that level.
    pay(getBuyItemCost(item));
    items_[item].buy();
}

bool Verodazo::canUpgradeItem(int item, int upgrade) const {
    if (!isItem(item) || !RezirodiItem::isUpgrade(upgrade) || items_[item].hasUpgrade(upgrade)) return false;
    const RezirodiItemInfo& info = table_.items[item];
    return items_[item].level() >= info.upgradeUnlockLevel[upgrade] && score_ >= info.upgradeCost[upgrade];
}

void Verodazo::upgradeItem(int item, int upgrade) {
    // Neither the unlock level nor an earlier purchase is checked here, so `canUpgradeItem` must
    // hold first.
    if (!isItem(item) || !RezirodiItem::isUpgrade(upgrade)) return;
    pay(table_.items[item].upgradeCost[upgrade]);
    items_[item].upgrade(upgrade);
}

void Verodazo::tap() {
    const std::int64_t amount = table_.tapScore[getTapLevel() - 1];
    addScore(amount, false);
    tapCount_ = saturatingAdd(tapCount_, 1);
    tapScore_ = saturatingAdd(tapScore_, amount);
    if (tapCount_ % kTapsBetweenSaves == 0) save();
}

// The highest owned level counts even if lower ones were skipped: with 1 and 4 owned, this gives
// 4. It never falls below 1, so callers may index by the result less one.
int Verodazo::getTapLevel() const {
    int level = kTapLevelCount;
    while (level > 1 && !tapUpgrades_[level - 1]) --level;
    return level;
}

bool Verodazo::canUpgradeTap(int level) const {
    return isTapLevel(level) && !tapUpgrades_[level - 1] && tapCount_ >= table_.tapUpgradeUnlockCount[level - 1] &&
           score_ >= table_.tapCost[level - 1];
}

void Verodazo::upgradeTap(int level) {
    if (!isTapLevel(level)) return;
    pay(table_.tapCost[level - 1]);
    tapUpgrades_[level - 1] = true;
    DataManager::getInstance().saveData(keys::rezirodiTapUpgrade(level), true);
}

std::string Verodazo::getTotalProduceRateDisplay() const {
    const float fever = feverTime_ > 0 ? table_.feverRatio : 1;
    return getProduceRateDisplay(saturate(static_cast<float>(getTotalProduceRate()) * fever));
}

std::string Verodazo::getTapScoreDisplay(int level) const {
    return getProduceRateDisplay(isTapLevel(level) ? table_.tapScore[level - 1] : 0);
}

std::string Verodazo::getNumStringWithSymbol(std::int64_t value, const std::string& symbol) {
    std::string text;
    // `symbol` is a whole string, so a comma can turn into several characters or vanish.
    for (const char letter : Game::getStringByComment(value)) text += letter == ',' ? symbol : std::string(1, letter);
    return text;
}

std::string Verodazo::getTimeString(std::int64_t seconds) {
    // Hours do not roll over into days: 90061 seconds give 25:01:01.
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace quorvane
