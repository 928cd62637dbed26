#pragma once

#include <string>

#include "kit/economy/RezirodiItem.h"
#include "kit/economy/RezirodiRes.h"

namespace quorvane {

/// An idle tap economy: a score that producers raise every frame and taps add to, with upgrades for both, a fever and
/// a rule for time away. Call `init` once, then `process` every frame.
///
/// Items count from 0 to 9, their upgrades from 0 to 2 and tap levels from 1 to 6; any other does nothing and gives 0.
/// Buying does not look at the score, so ask the matching `can...` first.
class Verodazo {
public:
    /// Reads the table and the stored game, all but its times: see `loadLocalTime`.
    void init();
    void load();
    void save();
    /// Leaves stored times alone until `loadLocalTime` has read them.
    void saveLocalTime();
    /// Restores the fever and the total time. Returns the seconds of production that the time away is worth,
    /// for the caller to pay.
    std::int64_t loadLocalTime();

    /// Also counts the time, and saves every five seconds.
    void process(float dt);
    void processAddScore(float dt);
    void addScore(std::int64_t amount, bool store);
    /// Per second, without the fever.
    std::int64_t getTotalProduceRate() const;
    std::int64_t getItemProduceRate(int item) const;
    void enableFever();

    std::int64_t getBuyItemCost(int item) const;
    bool canBuyItem(int item) const;
    void buyItem(int item);
    bool canUpgradeItem(int item, int upgrade) const;
    void upgradeItem(int item, int upgrade);

    void tap();
    int getTapLevel() const;
    bool canUpgradeTap(int level) const;
    void upgradeTap(int level);

    std::int64_t score() const { return score_; }
    std::int64_t earnedTotal() const { return earnedTotal_; }
    std::int64_t totalTime() const { return totalTime_; }

    std::string getScoreDisplay() const { return getProduceRateDisplay(score_); }
    /// With the fever.
    std::string getTotalProduceRateDisplay() const;
    std::string getProduceRateDisplay(std::int64_t rate) const { return getNumStringWithSymbol(rate, ","); }
    std::string getTapScoreDisplay(int level) const;
    /// With `symbol` between the thousands.
    static std::string getNumStringWithSymbol(std::int64_t value, const std::string& symbol);
    /// "25:01:01"
    static std::string getTimeString(std::int64_t seconds);

private:
    void pay(std::int64_t price);

    RezirodiRes table_;
    std::array<RezirodiItem, kProducerCount> items_;
    /// By tap level less one.
    std::array<bool, kTapLevelCount> tapUpgrades_{true};
    std::int64_t score_ = 0, earnedTotal_ = 0;
    std::int64_t tapCount_ = 0, tapScore_ = 0;
    std::int64_t totalTime_ = 0;
    /// The fractions that have not yet reached the score and the total time.
    double scoreRemainder_ = 0;
    float secondRemainder_ = 0;
    float feverTime_ = 0;
    float saveCountdown_ = 0;
    /// Times were stored by an earlier game, and `loadLocalTime` has not yet read them.
    bool timesUnread_ = false;
};

}  // namespace quorvane
