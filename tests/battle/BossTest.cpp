/*
 * Follows the boss through damage, healing, the kill chance, summons, its fireballs and its death.
 * Hit points and coins are kept in tenths, while bars and floating numbers use whole units, so
 * many checks are about rounding between the two. Attacks go straight to the boss, and the stage
 * then lets their delayed effects play out. Outcomes are checked in the balances, the stored
 * counters, the pictures and the sounds still playing.
 */
#include <algorithm>

#include "app/AchManager.h"
#include "app/BattleRecManager.h"
#include "battle/BattleFixture.h"
#include "battle/boss/BossRules.h"
#include "battle/boss/BossTypes.h"
#include "engine/audio/AudioPlayer.h"

namespace quorvane {
namespace {

using namespace engine;
using Boss = BattleFixture;

// A narrow, tall frame, where the header and the shown field lie differently from the default one.
struct BossOnATallPhone : BattleFixture {
    BossOnATallPhone() : BattleFixture({1080, 2340}) {}
};

// Used to count fireball alerts, which loop until their fireball is gone.
int loopingSounds() {
    return std::ranges::count_if(AudioPlayer::getInstance().sounds(), [](const auto& sound) { return sound.loop; });
}

TEST_F(Boss, TheKillChanceBeginsBelowOneShownPointAndLastsThirtySeconds) {
    begin();
    boss().getAttack(boss().nowBossHp() - 10);
    EXPECT_EQ(boss().nowBossHp(), 10);
    EXPECT_FALSE(find("kill_chance"));
    // The hit leaves 9 tenths, less than one shown point, and that drops the boss to 0 at once.
    boss().getAttack(1);
    EXPECT_EQ(boss().nowBossHp(), 0);
    EXPECT_TRUE(find("kill_chance"));

    stage.wait(29.5f);
    EXPECT_EQ(boss().nowBossHp(), 0);
    stage.wait(1);
    // The first healing after the chance brings 25 shown points, or 250 tenths.
    EXPECT_GT(boss().nowBossHp(), 200);
    EXPECT_FALSE(find("kill_chance"));
    EXPECT_EQ(boss().takeBarAndCoinChanges().healed, 25);
    // Taking the changes clears them, so the same healing is not shown twice.
    EXPECT_EQ(boss().takeBarAndCoinChanges().healed, 0);
}

TEST_F(Boss, ASummonPaysItsDamageAndAKillItsReward) {
    enum Kind { altar, casino, crystal };
    struct Case {
        Kind kind;
        bool kills;
        int level;
        std::int64_t damage, paid;
    };
    game.tutorialStatus = 0;  // no income, damage or healing
    game.jobLevel[0] = 1;
    // A boss that survives pays out exactly the damage done. A kill pays a reward instead, ten
    // times the usual damage for casino and crystal; at level 95 the reward saturates.
    for (const Case& c : std::initializer_list<Case>{
             {altar, false, 2, 50'000, 50'000},
             {casino, false, 2, 31'680, 31'680},
             {crystal, false, 2, 52'800, 52'800},
             {altar, true, 2, 0, 12'600},
             {casino, true, 2, 0, 316'800},
             {crystal, true, 2, 0, 528'000},
             {altar, true, 95, 0, INT64_MAX},
         }) {
        SCOPED_TRACE(c.paid);
        game.coins = 0;
        // The flag picks a crystal summon, and the stored counter below tells a casino summon from
        // an ordinary one. Both must be used up afterwards.
        game.crystalSummonActive = c.kind == crystal;
        data.saveData(keys::kCasinoSummons, c.kind == casino ? 1 : 0);
        // The last case's hit was kept with its pay-out: each meets the boss whole.
        data.saveData(keys::bossHp(c.level), bossRules::maxHp(c.level));
        begin(c.level);
        if (c.kills) weaken();

        const std::int64_t before = boss().nowBossHp();
        // The attacks return whether the boss survived. A weakened boss already stands at 0, so a
        // kill takes no further points.
        EXPECT_EQ(c.kind == crystal ? boss().crystalAttack() : boss().cannonAttack(), !c.kills);
        EXPECT_EQ(before - boss().nowBossHp(), c.damage);
        stage.wait(3);
        EXPECT_EQ(game.coins, c.paid);
        const BossAI::Change shown = boss().takeBarAndCoinChanges();
        EXPECT_EQ(shown.taken, c.damage / 10) << "the red number, in the bar's units";
        EXPECT_EQ(shown.coins, c.paid / 10) << "the orange number, in the balance's units";
        EXPECT_EQ(game.bossLevel, c.level + (c.kills ? 1 : 0));
        if (!c.kills) {
            // Hit points and coins are stored together; otherwise a restart could keep the pay and
            // forget the damage.
            EXPECT_EQ(data.loadCounter(keys::bossHp(c.level)), boss().nowBossHp()) << "kept with its pay";
        }
        EXPECT_FALSE(game.crystalSummonActive);
        EXPECT_EQ(data.loadData(keys::kCasinoSummons, -1), 0);
    }
}

TEST_F(Boss, ItsNumbersTellWhatItsFigureGainsOrLoses) {
    const auto floating = [this] {
        std::vector<std::string> numbers;
        for (const Sighting& seen : stage.look()) {
            // Changes over the boss begin with a minus or, for healing, with a slash.
            if (seen.kind == Sighting::Kind::text && seen.name.find_first_of("-/") == 0) numbers.push_back(seen.name);
        }
        return numbers;
    };
    begin();
    game.morale = 0;  // the tower stands by
    const std::int64_t full = boss().nowBossMaxHp();

    // Regeneration stops at the maximum, and says so.
    boss().setBossHp(full - 52);
    stage.wait(4.6f);
    EXPECT_EQ(boss().nowBossHp(), full);
    // The bar rounds down: with a maximum of 1,000, being 52 short leaves 948, shown as 94, and
    // the way back to 100 is 6.
    EXPECT_EQ(boss().takeBarAndCoinChanges().healed, 6);
    EXPECT_EQ(floating(), std::vector<std::string>{"/6"});
    stage.wait(1);

    // A hero's strike shows what it took: all of it, what was left, or nothing from a boss in the kill chance.
    struct Strike {
        std::int64_t hp, damage;
        std::vector<std::string> shown;
    };
    // Damage here is in shown units. At 35 tenths the boss has 3 whole points left, so a strike of
    // 5 shows 3.
    for (const Strike& strike : std::initializer_list<Strike>{{full, 5, {"-5"}}, {35, 5, {"-3"}}, {0, 5, {}}}) {
        SCOPED_TRACE(strike.hp);
        boss().setBossHp(strike.hp);
        boss().getAttackByUnit(strike.damage);
        stage.wait(0.1f);
        EXPECT_EQ(floating(), strike.shown);
        // Lets the number fade before the next strike, or the lists would mix.
        stage.wait(1.5f);
    }
}

TEST_F(Boss, BeatingTheRareFourCallsTheLastDarkLordExceptWhereALevelHasItsBoss) {
    for (int type = kFirstRareType; type < kLastDarkLordType; ++type) BattleRecManager::getInstance().addRec(type, 1);
    // The stored type must win for level 20 although the condition for the last dark lord is
    // already met; level 21 has none stored and gets him.
    data.saveData(keys::bossType(20), 12);
    begin(20);
    EXPECT_EQ(game.bossType, 12);
    EXPECT_TRUE(find("bg_rareboss_top"));

    weaken();
    boss().crystalAttack();
    stage.wait(3);
    EXPECT_EQ(game.bossType, kLastDarkLordType);
    EXPECT_TRUE(AchManager::getInstance().isAchUnlock(achievement::kAllRareBosses));
    EXPECT_TRUE(find("bg_hidden_boss"));
    EXPECT_FALSE(find("bg_rareboss"));
}

TEST_F(BossOnATallPhone, EveryTypesHitPointsStayUnderTheHeader) {
    for (int type = 1; type <= kBossTypeCount; ++type) {
        data.saveData(keys::bossType(12), type);
        begin(12);
        // The frame may move with its boss, so it is checked at twenty moments, not one.
        for (int second = 0; second < 20; ++second) {
            const auto frame = find("monster_hp_frame");
            ASSERT_TRUE(frame) << "type " << type;
            EXPECT_LE(frame->area.top(), Game::SCREEN_SAFE_TOP - 139) << "type " << type;
            stage.wait(1);
        }
    }
}

TEST_F(BossOnATallPhone, AFireballIsTappedWhereItIsSeen) {
    begin();
    boss().attackEnemy(1);
    stage.wait(1);
    // 40 above the picture's centre must still count as a hit on the fireball.
    stage.tap(find("Fireballs/02_attack0").value().area.center() + Vec2(0, 40));
    EXPECT_EQ(data.loadCounter(keys::kFireballsLockedOn), 1);
}

TEST_F(Boss, ALockedOnFireballNeverLands) {
    // Puts the stored count just short of the achievement, which this one fireball then completes.
    data.saveData(keys::kFireballsShotDown, 10);
    begin();
    boss().attackEnemy(1);
    stage.wait(5.2f);
    boss().enemyTouch({320, 700}, 0);
    EXPECT_EQ(data.loadCounter(keys::kFireballsLockedOn), 0) << "too close to its target";

    boss().enemyTouch({320, 0}, 0);
    // A second tap on a fireball already locked on must neither count nor pay again.
    boss().enemyTouch({320, 0}, 0);
    const std::int64_t before = game.coins;
    stage.wait(1.5f);
    EXPECT_FALSE(game.categoryDisabled[1]);
    EXPECT_FALSE(game.bossAttackWarning);
    EXPECT_EQ(game.coins - before, 2500 + 15 * game.battlePower);
    EXPECT_EQ(data.loadCounter(keys::kFireballsLockedOn), 1);
    EXPECT_TRUE(AchManager::getInstance().isAchUnlock(achievement::kFireballs));
}

TEST_F(Boss, ItsDeathEndsItsFireballsAndTheirAlertButNotTheExplosion) {
    begin(6);
    for (int i = 0; i < 4; ++i) boss().attackEnemy(1);
    // Four attacks, three fireballs: the fourth finds the limit reached.
    EXPECT_EQ(data.loadCounter(keys::kFireballsThrown), 3);
    EXPECT_EQ(loopingSounds(), 3);

    weaken();
    boss().crystalAttack();
    stage.wait(0.6f);
    EXPECT_EQ(loopingSounds(), 0);
    EXPECT_TRUE(std::ranges::any_of(AudioPlayer::getInstance().sounds(), [](const auto& sound) {
        return sound.path.find("explosion_big") != sound.path.npos;
    }));
    EXPECT_FALSE(game.bossAttackWarning);
    // Gives a fireball that survived its boss time to reach the floor.
    stage.wait(20);
    EXPECT_FALSE(game.categoryDisabled[1]);
}

}  // namespace
}  // namespace quorvane
