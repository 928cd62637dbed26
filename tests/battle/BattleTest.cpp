/*
 * Plays whole stretches of battle on the real field, from the tutorial and a kill's reward to long
 * campaigns and the special unit. A test prepares the game and the store, calls begin, and then
 * lets time pass or triggers attacks. Results are read from the live game, from the store and from
 * what is on show, because these may change at different moments. The fixture's teardown also
 * demands that nothing was reported missing.
 */
#include "app/BattleRecManager.h"
#include "app/Tutorial.h"
#include "battle/BattleFixture.h"
#include "battle/SummonKind.h"
#include "battle/special/SpecialUnitManager.h"
#include "battle/special/SpecialUnitOpening.h"

namespace quorvane {
namespace {

using namespace engine;
using Battle = BattleFixture;

TEST_F(Battle, InTheTutorialOnlyTheScriptThrowsFireballs) {
    game.tutorialStatus = tutorial::kHired;
    begin();
    // Long enough for ordinary fireballs to have come, had the tutorial not held them back.
    stage.wait(130);
    EXPECT_EQ(data.loadCounter(keys::kFireballsThrown), 0);

    game.tutorialStatus = tutorial::kFirstFireball;
    stage.wait(3.5f);
    stage.tap(find("Fireballs/02_attack0").value().area.center());
    stage.wait(130);
    EXPECT_EQ(data.loadCounter(keys::kFireballsThrown), 1);
    EXPECT_TRUE(game.categoryDisabled[1]) << "this one cannot be shot down";
    EXPECT_EQ(data.loadData(keys::kTutorialStatus, 0), tutorial::kFloorHit);
}

TEST_F(Battle, AKillIsStoredInTheFrameThatPaysItsReward) {
    game.tutorialStatus = tutorial::kFirstSummon;
    begin(1);
    weaken();
    game.cannonFireRequest = true;
    // Stops in the very frame the coins arrive, so that the store is read before anything later
    // can write it. The limit of 300 frames ends the loop if no kill happens.
    for (int frame = 0; frame < 300 && game.coins < 1000; ++frame) stage.frames(1);

    EXPECT_EQ(data.loadData(keys::kBossLevel, 0), 2);
    EXPECT_EQ(data.loadData(keys::kEnabledFloors, 0), 2);
    EXPECT_EQ(data.loadData(keys::kTutorialStatus, 0), tutorial::kFirstKill);
    EXPECT_GE(data.loadCounter(keys::kCoins), 1000);
    EXPECT_TRUE(BattleRecManager::getInstance().getRecByID(0)->cleared);
    EXPECT_EQ(game.tutorialStatus, tutorial::kFirstSummon) << "the next page waits for the victory screen";

    stage.wait(2.5f);
    EXPECT_EQ(screen->killScreens, 1);
    EXPECT_EQ(game.bossLevel, 2);
    EXPECT_EQ(data.loadData(keys::kBossLevel, 0), 2);
    EXPECT_EQ(game.tutorialStatus, tutorial::kFirstKill);
}

TEST_F(Battle, EachNewBossHasFiveSecondsOfGraceAndThenOneDamageChain) {
    game.jobLevel[1] = 99;
    begin(4);
    // Outlasts the first boss's own five seconds of grace, so its damage is running when it dies.
    stage.wait(6);
    weaken();
    battle().bossGetAttack();
    stage.wait(5.2f);
    ASSERT_EQ(game.bossLevel, 5);
    EXPECT_EQ(boss().nowBossHp(), boss().nowBossMaxHp());
    EXPECT_EQ(screen->adBreaks, 1);

    stage.wait(1);
    const std::int64_t before = boss().nowBossHp();
    stage.wait(2);
    // Two seconds at 100 shown points each. A damage chain left over from the previous boss would
    // take more.
    EXPECT_EQ(before - boss().nowBossHp(), 2 * 100 * kTenths);
}

TEST_F(Battle, ADamagedSaveStillStarts) {
    game.jobLevel[1] = 0;
    // Power without any hired soldier contradicts itself; the road must follow the hired levels.
    game.battlePower = 10'000;
    data.saveData(keys::bossType(3), 77);
    data.saveData(keys::kCannonType, 9);
    begin(3);
    EXPECT_EQ(game.bossType, 3);
    EXPECT_EQ(summon::cannonType(), 1);
    EXPECT_FALSE(find("Char/")) << "nobody is hired, so nobody is on the road";
}

TEST_F(Battle, ALongCampaignLeavesNoNodesBehind) {
    begin(12);
    // Each round has a fireball in flight when the boss dies, so its nodes must be cleared along
    // with the boss's.
    const auto killAndSettle = [&] {
        boss().attackEnemy(1);
        weaken();
        game.cannonFireRequest = true;
        stage.wait(8);
        return Node::liveCount();
    };
    for (int i = 0; i < 4; ++i) killAndSettle();
    const int early = killAndSettle();
    for (int i = 0; i < 40; ++i) killAndSettle();

    EXPECT_EQ(game.enabledFloors, kFloorCount);
    EXPECT_EQ(game.bossLevel, 12 + 45);
    EXPECT_GE(game.crystals, 45);
    EXPECT_GT(game.battleCasualties, 0);
    // This is the 46th round, 41 after the early count. One node lost per round would exceed the
    // allowance of 30, which covers ordinary variation.
    EXPECT_LT(killAndSettle(), early + 30);
}

TEST_F(Battle, TheScrollToAFireballNearTheTopLetsGoOfTheField) {
    begin(9);
    boss().attackEnemy(1);
    // Starts the scroll that the move to the bottom has to replace; if it kept its hold, the
    // offset would not reach 0.
    field().movetoEmemy();
    stage.wait(0.5f);
    field().moveToBottom();
    stage.wait(0.5f);
    EXPECT_EQ(field().GetOffsetY(), 0);
}

TEST_F(Battle, TheSpecialUnitStrikesAtEachTapUntilItsTimeIsUp) {
    game.jobLevel[1] = 999;
    game.tutorialStatus = 0;  // keeps the tower's own damage out of the count
    begin(5);
    SpecialUnitManager& unit = *battle().specialUnitManager;
    // The screen's update runs the field alone, so the unit needs its own call every frame.
    screen->schedule("unit", 0, [&](float dt) { unit.spUnitProcess(dt); });
    screen->setTouchMode(TouchMode::observe);
    // Measures across a single tap, so damage from elsewhere would show up as a wrong amount.
    const auto damageOfTap = [&] {
        const std::int64_t before = boss().nowBossHp();
        stage.tap({320, 700});
        return before - boss().nowBossHp();
    };
    EXPECT_EQ(damageOfTap(), 0);

    SpecialUnitOpening opening;
    const auto cutIn = screen->add(opening.init());
    opening.startOpening(SpecialUnitManager::kSuperHero);
    battle().addSpUnit(SpecialUnitManager::kSuperHero, opening.getOpeningUseTime());
    EXPECT_EQ(damageOfTap(), 0) << "he has not arrived yet";
    stage.wait(6);
    EXPECT_TRUE(cutIn->getChildren().empty());
    EXPECT_TRUE(find("tap_to_attack"));

    std::string lastPose;
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(damageOfTap(), 10'500);
        // The exchange hands back the previous pose while storing the new one, so two strikes in a
        // row must look different.
        EXPECT_NE(std::exchange(lastPose, find("SH_attack").value().name), find("SH_attack")->name);
    }
    battle().randBossAttackOrShield();
    EXPECT_FALSE(boss().isFireEnemy());

    stage.wait(9.6f);
    // Thirty taps and one closing strike of the unit's own.
    EXPECT_EQ(unit.getSpUnitCombo(), 31);
    EXPECT_TRUE(unit.checkLastHitByUnit());
    stage.wait(2);
    EXPECT_FALSE(unit.checkUsingSpUnit());
    EXPECT_FALSE(find("SH_"));
}

TEST_F(Battle, ASpecialUnitWhoseTimeEndsEarlyOrThatHasNoBodyStillLeaves) {
    begin();
    SpecialUnitManager& unit = *battle().specialUnitManager;
    for (const int kind : {SpecialUnitManager::kSuperHero + 1, SpecialUnitManager::kSuperHero}) {
        battle().addSpUnit(kind, 5);
        // A single step of 15 seconds runs far past the opening of 5, as after a long stall. The
        // unit still counts as in use and needs the frames below to leave.
        unit.spUnitProcess(15);
        EXPECT_TRUE(unit.checkUsingSpUnit());
        for (int frame = 0; frame < 4 * 60; ++frame) {
            unit.spUnitProcess(1.0f / 60);
            stage.frames(1);
        }
        EXPECT_EQ(unit.checkLastHitByUnit(), kind == SpecialUnitManager::kSuperHero);
        EXPECT_FALSE(unit.checkUsingSpUnit() || find("SH_") || find("bg_blackout")) << "kind " << kind;
    }
}

}  // namespace
}  // namespace quorvane
