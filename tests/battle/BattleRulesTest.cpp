/*
 * Pins down the arithmetic of bosses, battle and figures by calling the rule functions directly,
 * without a stage or saved game. The cases sit on either side of rounding steps, at empty input
 * and at the largest integers, where results must saturate or at least stay positive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "battle/BattleRules.h"
#include "battle/boss/BossRules.h"
#include "battle/figures/FigureRules.h"

namespace quorvane {
namespace {

using engine::Vec2;

TEST(BossRules, LevelsBeyondTheTenthGrowInSinglePrecisionAndSaturate) {
    struct Case {
        std::int64_t (*value)(int);
        int level;
        std::int64_t expected;
    };
    using namespace bossRules;
    // Five percent on top of level 10 would be 2,394,000,000,000 exactly; single precision gives
    // 2,393,999,933,440. Wider arithmetic would change these values.
    for (const Case& c : std::initializer_list<Case>{
             {maxHp, 1, 30},
             {maxHp, 10, 2'280'000'000'000},
             {maxHp, 11, 2'393'999'933'440},
             {maxHp, 12, 2'513'699'864'576},
             {killReward, 9, 27'764'500'000},
             {killReward, 11, 373'290'303'488},
             {regeneration, 1, 0},
             {regeneration, 12, 108'000'008},
             {killReward, 200, INT64_MAX},
             {maxHp, INT32_MAX, INT64_MAX},
         }) {
        EXPECT_EQ(c.value(c.level), c.expected) << "level " << c.level;
    }
}

TEST(BossRules, RegenerationComparesShownUnits) {
    // The amount is in shown units, the other two in tenths. 19 shows as 1, and 1 + 9 = 10 does
    // not exceed the maximum's 10, so the full 19 + 90 = 109 stands. 20 shows as 2, and 11 is cut
    // to 100.
    EXPECT_EQ(bossRules::regenerated(19, 100, 9), 109);
    EXPECT_EQ(bossRules::regenerated(20, 100, 9), 100);
    EXPECT_EQ(bossRules::regenerated(20, 100, INT64_MAX), 100);
}

TEST(BossRules, TheDarkLordsAreNotDrawnBeforeTheTrueEnding) {
    EXPECT_EQ(bossRules::storyType(10), 10);
    EXPECT_EQ(bossRules::storyType(11), 1);
    EXPECT_FALSE(bossRules::storyType(12));

    std::map<int, int> before, after;
    // 210 consecutive draws divide evenly by both 14 and 15, so the counts can be compared
    // exactly.
    for (int draw = 0; draw < 14 * 15; ++draw) {
        ++before[bossRules::drawnType(draw, false)];
        ++after[bossRules::drawnType(draw, true)];
    }
    EXPECT_FALSE(before.contains(10) || before.contains(15));
    EXPECT_EQ(before[1], 2 * before[14]);
    EXPECT_EQ(after.size(), 15U);
}

TEST(BossRules, FlightTimesAndTheShareReward) {
    // The values fit three seconds per floor between the two arguments plus two: 3 * 9 + 2 = 29.
    EXPECT_EQ(bossRules::fireballSeconds(1, 10), 29);
    EXPECT_EQ(bossRules::fireballSeconds(9, 10), 5);
    EXPECT_EQ(bossRules::fireballSeconds(3, 3), 2);

    EXPECT_EQ(bossRules::shareReward(50, 109), 50'000);
    EXPECT_EQ(bossRules::shareReward(INT64_MAX, 150), INT64_MAX);
}

TEST(BattleRules, DamageCountsMoraleInTensAndIncomeExactly) {
    // For damage, 109 counts as 100; income uses the whole 109.
    EXPECT_EQ(battleRules::damagePerTick(1000, 109), 1000);
    EXPECT_EQ(battleRules::incomePerTick(1000, 109), 1090);
    EXPECT_EQ(battleRules::damagePerTick(1000, 50), 500);
    EXPECT_EQ(battleRules::damagePerTick(INT64_MAX, 150), INT64_MAX);
    EXPECT_GT(battleRules::incomePerTick(INT64_MAX, 150), 0);
}

TEST(BattleRules, SoldiersComeFasterWithPowerAndBases) {
    EXPECT_FLOAT_EQ(battleRules::footerSpawnPeriod(0, 1), 1.18f);
    EXPECT_FLOAT_EQ(battleRules::footerSpawnPeriod(1000, 10), 0.5f);
    EXPECT_FLOAT_EQ(battleRules::footerSpawnPeriod(5000, 5), 0.08f);
    // One birth for every ten bases begun: 11 bases give 2, and 216 give 22.
    for (const auto& [bases, births] : std::map<int, int>{{0, 0}, {1, 1}, {10, 1}, {11, 2}, {216, 22}}) {
        EXPECT_EQ(battleRules::floorBirths(bases), births) << bases;
    }
}

TEST(FigureRules, DiagonalsFaceSideways) {
    // Equal steps both ways count as sideways, a steep one does not, and no movement at all gives
    // left.
    for (const auto& [to, expected] : std::initializer_list<std::pair<Vec2, Facing>>{
             {{0, 5}, Facing::back}, {{1, -5}, Facing::front}, {{5, 5}, Facing::right}, {{0, 0}, Facing::left}}) {
        EXPECT_EQ(figureRules::facing({}, to), expected) << to.x << ", " << to.y;
    }
}

TEST(FigureRules, AChargeEndsOnTheRingOnTheSoldiersSide) {
    const figureRules::BossRing ring{{320, 1000}, 300, 130, 2.5f};
    for (int x = 25; x < 640; x += 10) {
        const Vec2 end = figureRules::charge({x, 700}, ring).target;
        // The ring is an ellipse around (320, 902), flattened 2.5 times, so the height is
        // stretched back before measuring the radius.
        EXPECT_NEAR(std::hypot(end.x - 320, (end.y - 902) * 2.5f), 130, 4) << x;
        EXPECT_GE((end.x - 320) * (x - 320), 0) << x;
        EXPECT_LE(end.y, 902) << x;
    }
    EXPECT_EQ(figureRules::charge(ring.boss, ring).target, Vec2(320, 902)) << "from the boss's very centre";
}

TEST(FigureRules, TheCrewKeepsToTheYardAndOffTheAltar) {
    const figureRules::Altar altar{320, {300, 300}};
    const Vec2 from{100, 400};
    for (const auto& [wish, expected] : std::initializer_list<std::pair<Vec2, Vec2>>{
             {{150, 520}, {150, 400}}, {{-60, 380}, {100, 380}}, {{200, 240}, {140, 240}}, {{330, 240}, {500, 240}}}) {
        // The altar spans 170 to 470; half a figure's width of 60 widens that to 140 and 500, the
        // two edges a blocked figure is moved to. A wish outside the yard loses just the offending
        // coordinate.
        EXPECT_EQ(figureRules::crewStep(from, wish, 60, 640, altar), expected) << wish.x << ", " << wish.y;
    }
}

}  // namespace
}  // namespace quorvane
