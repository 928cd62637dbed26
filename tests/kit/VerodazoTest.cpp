/*
 * Checks an idle-game economy whose prices, production and bonuses come from an XML table and
 * whose progress is kept in a key-value store. The fixture writes a small table with easily traced
 * numbers, then initialises an economy from it. Tests spend, tap and let time pass, and often
 * start a second economy over the same store to see what a restart would find. Times saved for a
 * restart come back only through loadLocalTime, which is called after init.
 */
#include "kit/economy/Verodazo.h"

#include <gmock/gmock.h>

#include <fstream>
#include <span>

#include "Mangle.h"
#include "app/DataManager.h"
#include "engine/base/Clock.h"
#include "engine/files/FileUtils.h"
#include "support/Stage.h"

namespace quorvane {
namespace {

using namespace engine;
using namespace testing;

constexpr int kHour = 3600;

// Ids count from 1 while the methods count items from 0, so Id 1 is item 0. The trailing comma,
// the repeated Id 3 under another tag and the Ids 0 and 11 are there on purpose, as input that
// must be coped with.
const std::string kTable = R"(<data>
  <BaseProduceAmount>1</BaseProduceAmount>
  <ItemUpgradeBonus>2,3,5</ItemUpgradeBonus><ItemUpgradeUnlockLevel>1,10,20</ItemUpgradeUnlockLevel>
  <IncCostLevel>10,99</IncCostLevel><IncCostRatio>1.07, 1.15,</IncCostRatio>
  <TapScore>1,1500</TapScore><TapCost>0,5</TapCost><TapUpgradeUnlockCount>0,10</TapUpgradeUnlockCount>
  <TapProduceAmount>0,7</TapProduceAmount>
  <MaxSleepHour>8</MaxSleepHour><SleepFirstHour>2</SleepFirstHour><SleepRatio>4</SleepRatio>
  <FeverSecond>10</FeverSecond><FeverRatio>3</FeverRatio>
  <ItemArray>
    <Item><Id>1</Id><ProduceAmount>5</ProduceAmount><ProduceAmountLv10Bonus>100</ProduceAmountLv10Bonus>
      <BaseCost>100</BaseCost><ItemUpgradeCost>50,60,70</ItemUpgradeCost></Item>
    <Item><Id>2</Id><BaseCost>100</BaseCost><IncCostRatio>2,2</IncCostRatio>
      <CustomIncCost>10,20,30,40,50,60,70,80,90,100,110,120,130,140,150,160,170,180,190,200</CustomIncCost></Item>
    <Item><Id>3</Id><BaseCost>1</BaseCost><IncCostRatio>8,9</IncCostRatio><CustomIncCost>4</CustomIncCost></Item>
    <Again><Id>3</Id><BaseCost>2</BaseCost><IncCostRatio>3</IncCostRatio></Again>
    <Item><Id>0</Id><BaseCost>9</BaseCost></Item><Item><Id>11</Id><BaseCost>9</BaseCost></Item>
  </ItemArray>
</data>)";

// Stands for a restart: a new object that knows only the table and what was stored.
Verodazo started() {
    Verodazo economy;
    economy.init();
    return economy;
}

class VerodazoTest : public Test {
protected:
    VerodazoTest() {
        // The table has to exist, and its directory be searched, before init reads it.
        FileUtils::getInstance().writeFile(file, kTable);
        FileUtils::getInstance().addSearchPath(stage.directory(), true);
        economy.init();
    }

    // An economy already initialised keeps its numbers; the new bytes count from the next init on.
    void replaceTable(const std::string& bytes) const { std::ofstream(file, std::ios::binary) << bytes; }
    static std::string stored(const std::string& name) {
        // The default "none" tells a key that was never saved from one saved as 0.
        return DataManager::getInstance().loadData("REZIRODI_KEY_" + name, "none");
    }
    /// What `observe` gives at each level of an item, from 0 on.
    std::vector<std::int64_t> byLevel(int item, std::int64_t (Verodazo::*observe)(int) const) {
        std::vector<std::int64_t> values;
        // The value is read before the purchase, so values[n] belongs to level n. 26 purchases are
        // made and the item ends at level 26. buyItem does not ask whether the score suffices,
        // which is why this works with no score at all.
        for (int level = 0; level <= 25; ++level, economy.buyItem(item)) values.push_back((economy.*observe)(item));
        return values;
    }

    test::Stage stage;
    // Built from the stage's directory, so it must be declared after the stage.
    const std::string file = stage.directory() / "Verodazo/rezirodi.xml";
    Verodazo economy;
};

TEST_F(VerodazoTest, PricesRiseByRatiosOrByIncrements) {
    const auto byRatios = byLevel(0, &Verodazo::getBuyItemCost), byIncrements = byLevel(1, &Verodazo::getBuyItemCost);
    // Each price is the one before times the ratio, with the fraction cut: 107 * 1.07 = 114.49
    // gives 114, and 114 * 1.07 = 121.98 gives 121. The step to level 10 uses the second ratio:
    // 178 * 1.15 = 204.7 gives 204.
    EXPECT_THAT(std::span(byRatios).first(11), ElementsAre(100, 107, 114, 121, 129, 138, 147, 157, 167, 178, 204));
    EXPECT_EQ(byIncrements[3], 160);
    // The twenty increments add up to 2100 on a base of 100. Past the list the price goes on in
    // steps, 220 and then 260, and is not doubled by the item's ratio of 2.
    EXPECT_THAT(std::span(byIncrements).subspan(20, 3), ElementsAre(2200, 2420, 2680));
}

TEST_F(VerodazoTest, ItemsProduceByLevelTimesTheirBestUpgrade) {
    const auto rates = byLevel(0, &Verodazo::getItemProduceRate);
    // Level times 5, plus 100 for every ten full levels: level 10 gives 50 + 100 and level 25
    // gives 125 + 200.
    EXPECT_THAT((std::array{rates[1], rates[9], rates[10], rates[25]}), ElementsAre(5, 45, 150, 325));
    economy.upgradeItem(0, 2);
    economy.upgradeItem(0, 0);
    // At level 26 the item makes 130 + 200 = 330. Of the bonuses 5 and 2 only the larger counts;
    // they are neither added nor multiplied.
    EXPECT_EQ(economy.getItemProduceRate(0), 330 * 5);
}

TEST_F(VerodazoTest, AnItemOverridesTheDefaultsAsFarAsItGoes) {
    RezirodiRes table;
    table.init();
    EXPECT_EQ(table.items[2].baseCost, 2);
    // The later entry gives one ratio, and the second comes from the table's defaults, not from
    // the 9 of the earlier entry.
    EXPECT_THAT(table.items[2].incCostRatio, ElementsAre(3, 1.15f));
    // The new base of 2 plus the old increment of 4.
    EXPECT_EQ(table.items[2].getCost(1), 6) << "the earlier entry's increments stay";
    // Id 11 must not spill into the last item, and an item with no entry does not get the default
    // ratios either.
    EXPECT_EQ(table.items[9].baseCost, 0);
    EXPECT_THAT(table.items[9].incCostRatio, Each(0));
}

TEST_F(VerodazoTest, IsPlayedSavedAndLoaded) {
    EXPECT_FALSE(economy.canUpgradeTap(1) || economy.canUpgradeTap(7) || economy.canBuyItem(0));
    for (int i = 0; i < 9; ++i) economy.tap();
    // Taps are stored at the tenth, not one by one.
    EXPECT_EQ(stored("TAP_COUNT"), "none");
    EXPECT_FALSE(economy.canUpgradeTap(2));
    economy.tap();
    EXPECT_EQ(stored("TAP_COUNT"), "10");

    ASSERT_TRUE(economy.canUpgradeTap(2));
    economy.upgradeTap(2);
    economy.tap();
    // The upgrade unlocks at level 1, so the item has to be bought first.
    EXPECT_FALSE(economy.canUpgradeItem(0, 0));
    ASSERT_TRUE(economy.canBuyItem(0));
    economy.buyItem(0);
    ASSERT_TRUE(economy.canUpgradeItem(0, 0));
    economy.upgradeItem(0, 0);
    for (const char* name : {"TAP_UPGRADE[2]", "ITEM_LEVEL[0]", "ITEM_UPGRADE[0][0]"}) EXPECT_EQ(stored(name), "1");

    const Verodazo later = started();
    // Ten taps give 10, the tap upgrade costs 5, the next tap gives 1500, the item costs 100 and
    // its upgrade 50, which leaves 1355. The earned total ignores spending: 10 + 1500.
    EXPECT_EQ(later.getScoreDisplay(), "1,355");
    EXPECT_EQ(later.earnedTotal(), 1510);
    EXPECT_EQ(later.getTapScoreDisplay(later.getTapLevel()), "1,500");
    // The base amount, the tap level's 7 and the item's 5 doubled by its upgrade.
    EXPECT_EQ(later.getTotalProduceRate(), 1 + 7 + 5 * 2);
    EXPECT_FALSE(later.canUpgradeItem(0, 0) || later.canUpgradeTap(2));
}

TEST_F(VerodazoTest, ProductionCarriesItsFractionAndIsSavedEveryFiveSeconds) {
    // At one point a second the first whole point comes at 1.2 seconds, so fractions must be
    // carried from call to call.
    for (const int score : {0, 0, 0, 1}) {
        economy.process(0.3f);
        EXPECT_EQ(economy.score(), score);
    }
    economy.process(4);
    // This 0 was saved during the first calls, before a point was earned. It still stands at 5.2
    // seconds and is replaced at 5.5.
    EXPECT_EQ(stored("SCORE"), "0");
    economy.process(0.3f);
    EXPECT_EQ(stored("SCORE"), "5");
    EXPECT_EQ(stored("TOTAL_TIME"), "5");
}

TEST_F(VerodazoTest, AFeverOutlivesARestartAndEndsWithinAFrame) {
    economy.enableFever();
    economy.process(4);
    Verodazo later = started();
    later.loadLocalTime();
    EXPECT_EQ(later.getTotalProduceRateDisplay(), "3");
    later.process(8);
    // The first economy used 4 of the fever's 10 seconds and earned 12. In the single step of 8
    // seconds, 6 still count threefold and 2 plainly: 12 + 18 + 2.
    EXPECT_EQ(later.score(), 10 * 3 + 2);
    EXPECT_EQ(later.getTotalProduceRateDisplay(), "1");
}

TEST_F(VerodazoTest, TimeAwayCountsInFullThenInPartThenNotAtAll) {
    EXPECT_EQ(economy.loadLocalTime(), 0);
    // Two hours count in full, the rest up to eight hours at a quarter. Five hours give 7200 +
    // 10800 / 4 = 9900, and ten are capped at eight: 7200 + 21600 / 4 = 12600. A clock set back
    // gives 0.
    for (const auto& [away, worth] : {std::pair{kHour, kHour}, {5 * kHour, 9900}, {10 * kHour, 12600}, {-kHour, 0}}) {
        economy.saveLocalTime();
        wallclock::advance(away);
        EXPECT_EQ(economy.loadLocalTime(), worth);
    }
}

TEST_F(VerodazoTest, ASaveBeforeTheTimesAreReadLeavesThemForLoadLocalTime) {
    economy.loadLocalTime();
    economy.enableFever();
    economy.process(2.5f);
    wallclock::advance(kHour);

    Verodazo later = started();
    // Steps, the tenth tap and a new fever may all save before the stored times were read. None
    // may overwrite the time of leaving, the total time or the remaining fever.
    later.process(1);
    for (int i = 0; i < 10; ++i) later.tap();
    later.enableFever();
    EXPECT_EQ(later.loadLocalTime(), kHour);
    EXPECT_EQ(later.totalTime(), 2);
    EXPECT_EQ(later.getTotalProduceRateDisplay(), "3") << "the fever that was left";
}

TEST_F(VerodazoTest, TheTotalTimeKeepsGrowingAfterHalfAYear) {
    // Above 16'777'216 a float can no longer hold a half second, so the total has to be kept in a
    // way that still adds up six of them to 3.
    DataManager::getInstance().saveData("REZIRODI_KEY_TOTAL_TIME", "20000000");
    economy.loadLocalTime();
    for (int i = 0; i < 6; ++i) economy.process(0.5f);
    EXPECT_EQ(economy.totalTime(), 20'000'003);
}

TEST_F(VerodazoTest, IndicesOutOfRangeDoNothing) {
    // There is score enough for the first item, so a refusal is due to the index and not the
    // price. The false keeps the score out of the store, and the last check shows that the ignored
    // calls saved nothing.
    economy.addScore(1000, false);
    for (const int index : {-1, 10}) {
        EXPECT_FALSE(economy.canBuyItem(index) || economy.canUpgradeItem(index, 0) || economy.canUpgradeItem(0, index));
        economy.buyItem(index);
        economy.upgradeItem(index, 0);
        economy.upgradeItem(0, index);
        economy.upgradeTap(index);
        EXPECT_EQ(economy.getTapScoreDisplay(index), "0");
    }
    EXPECT_EQ(economy.score(), 1000);
    EXPECT_EQ(stored("SCORE"), "none");
}

TEST_F(VerodazoTest, ABrokenTableIsEmptyAndNoBytesBreakTheGame) {
    for (const char* bytes : {"", "<data>", "<other><BaseProduceAmount>1</BaseProduceAmount></other>"}) {
        replaceTable(bytes);
        EXPECT_EQ(started().getTotalProduceRate(), 0) << bytes;
    }

    std::mt19937 random(1);
    int readable = 0;
    for (int round = 0; round < 1500; ++round) {
        replaceTable(test::mangled(kTable, {"-", ",", "99999999999999999999", "-9223372036854775808", "1e38"}, random));
        SampleRes().init(file.c_str());
        Verodazo game = started();
        // Counts the rounds in which a tap score was still read. Without this count the test could
        // pass on tables that were all rejected as a whole.
        readable += game.getTapScoreDisplay(1) != "0";
        game.buyItem(round % kProducerCount);
        game.tap();
        game.enableFever();
        game.process(static_cast<float>(game.loadLocalTime()) + 1);
    }
    EXPECT_GT(readable, 15) << "the damage must also reach the numbers";
}

TEST(VerodazoTexts, GroupDigitsAndTellTheTime) {
    // The minus sign is not counted as a digit, so no separator follows it.
    const std::pair<int, std::string> cases[] = {{1234567, "1, 234, 567"}, {123, "123"}, {-123456, "-123, 456"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(Verodazo::getNumStringWithSymbol(value, ", "), text);
    EXPECT_EQ(Verodazo::getTimeString(3725), "1:02:05");
    // Hours run on past a day: 90061 seconds are 25 hours, a minute and a second.
    EXPECT_EQ(Verodazo::getTimeString(90061), "25:01:01");
}

// Uses no table of its own, so the game's own numbers are tested. One hour's production by the
// earlier items must pay for each next one.
TEST(ShippedEconomy, EveryItemCanBeEarnedAndOutdoesTheOneBefore) {
    const test::Stage stage;
    Verodazo economy = started();
    for (int item = 0; item < kProducerCount; ++item) {
        economy.process(kHour);
        const std::int64_t price = economy.getBuyItemCost(item);
        ASSERT_TRUE(economy.canBuyItem(item)) << item;
        economy.buyItem(item);
        EXPECT_GT(economy.getBuyItemCost(item), price);
        // For item 0 this asks for index -1, which must answer with a rate below that of item 0.
        EXPECT_GT(economy.getItemProduceRate(item), economy.getItemProduceRate(item - 1));
    }
}

}  // namespace
}  // namespace quorvane
