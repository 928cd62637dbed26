/*
 * Progress is written through DataManager and the managers into Preferences, loaded again, and
 * compared with what Game then holds. Most tests put values straight into the store or call Game's
 * save methods, move the clock, and load once more. Besides plain round trips they cover damaged
 * values, the attacks scheduled on leaving, and the time away that is owed until a catch-up is
 * finished. Game and the managers are singletons, so one test can load several times into the same
 * objects, and values left from the previous load have to be kept in mind.
 */
#include <gmock/gmock.h>

#include "app/AchManager.h"
#include "app/BattleRecManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "engine/base/Clock.h"
#include "engine/plugins/GameServices.h"
#include "engine/store/Preferences.h"
#include "support/LogCapture.h"
#include "support/Stage.h"

namespace quorvane {
namespace {

using namespace engine;
using namespace testing;

class SavedGameTest : public Test {
protected:
    // Writes the progress directly to the store and then loads it, so Game gets it the way a
    // launch does. Floors 2, 3 and 5 have a level and therefore fight; six floors are open, and
    // the defense level is 3.
    void launchAfterTutorial() {
        data.saveData(keys::kTutorialStatus, kTutorialFinished);
        for (const int floor : {2, 3, 5}) data.saveData(keys::jobLevel(floor), 1);
        data.saveData(keys::kEnabledFloors, 6);
        data.saveData(keys::kDefenseLevel, 3);
        game.loadSavedGame();
    }

    // Acts out a trip to the background: save, let the time pass, load. Unlike loadSavedGame() at
    // a launch, it uses loadData().
    void leaveFor(double seconds) {
        game.saveData();
        wallclock::advance(seconds);
        game.loadData();
    }

    // The stored attack times of the knight and the floor with index 2. Zero means that nothing is
    // scheduled.
    std::pair<int, int> schedule() {
        return {data.loadData(keys::defenseAttackTime(2), 0), data.loadData(keys::bossAttackTime(2), 0)};
    }

    test::Stage stage;
    DataManager& data = DataManager::getInstance();
    Game& game = Game::getInstance();
    AchManager& achievements = AchManager::getInstance();
    BattleRecManager& records = BattleRecManager::getInstance();
};

TEST_F(SavedGameTest, WhatOneProcessSavesTheNextLoads) {
    // Runs in the child process of ASSERT_EXIT. What it does to the singletons is lost with that
    // process, so the parent can learn of it only through the files in the stage's directory.
    const auto play = [&] {
        if (!Preferences::getInstance().open(stage.directory())) std::_Exit(1);
        launchAfterTutorial();
        game.addCoin(123'456'789'012);
        // Spending lowers the balance but not the total, so the two must come back different:
        // ...789,000 and ...789,012.
        game.coins -= 12;
        game.crystals = 31;
        game.battleCasualties = 5'000'000'000;
        game.specialUnitTimer = 17;
        game.dailyRewardState = {2, 2, 1};
        game.SaveDailyReward();
        game.SaveDailyDate();
        records.addRec(12, 1'600'000'000);
        achievements.clearUnlockedNew();
        achievements.setGotAchReward(1);
        game.saveData();
        // _Exit skips destructors and exit handlers, so only what commitNow() has written counts;
        // its result becomes the exit code.
        std::_Exit(Preferences::getInstance().commitNow() ? 0 : 1);
    };
    ASSERT_EXIT(play(), ExitedWithCode(0), "");

    // Read before the clock moves, because the child saved at this time.
    const std::tm savedOn = wallclock::localNow();
    const std::int64_t firstStart = wallclock::now();
    // 90,000 seconds are 25 hours, so the day has changed and the saved day of the reward cannot
    // be mistaken for today.
    wallclock::advance(90'000);
    ASSERT_TRUE(Preferences::getInstance().open(stage.directory()));
    game.loadSavedGame();

    EXPECT_EQ(game.coins, 123'456'789'000);
    EXPECT_EQ(game.totalCoins, 123'456'789'012);
    EXPECT_EQ(game.crystals, 31);
    EXPECT_EQ(game.battleCasualties, 5'000'000'000);
    EXPECT_EQ(game.specialUnitTimer, 17);
    EXPECT_TRUE(game.coinBillionShown && !game.coinRezirodiShown);
    EXPECT_THAT(game.fightingFloors(), ElementsAre(2, 3, 5));
    EXPECT_THAT(game.dailyRewardState, ElementsAre(2, 2, 1, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(std::pair(game.dailyRewardYear, game.dailyRewardYday), std::pair(savedOn.tm_year, savedOn.tm_yday));
    // addRec() was given 12, but the record is found under 11: lookups count from zero.
    EXPECT_EQ(records.getRecByID(11)->killTime, 1'600'000'000);
    EXPECT_EQ(records.getNumRec(), 1);
    EXPECT_TRUE(achievements.isAchUnlock(2) && achievements.isAchRewardGot(1) && !achievements.isAnyNewAch());
    EXPECT_TRUE(game.isCatchUpDue());
    EXPECT_EQ(game.secondsAway(), 90'000);
    EXPECT_FALSE(game.firstStart);
    EXPECT_EQ(game.firstStartTime, firstStart);
    EXPECT_EQ(game.launchCount, 2);
    Preferences::getInstance().close();
}

TEST_F(SavedGameTest, ANewGameStartsFromTheDefaultsAndLeavesNoTimeUntilTheTutorialEnds) {
    const test::LogCapture log;
    game.loadSavedGame();
    EXPECT_EQ(log.count("damaged"), 0);
    EXPECT_TRUE(game.firstStart);
    EXPECT_EQ(std::tuple(game.enabledFloors, game.bossLevel, game.morale, game.specialUnits, game.specialUnitTimer),
              std::tuple(1, 1, 100, 10, 3600));
    // Either day and any hour will do, so the check does not hang on the machine's time zone.
    EXPECT_THAT(data.loadData(keys::kFirstStartText, ""), MatchesRegex("2023/11/1[45]   [0-9]{2}:[0-9]{2}"));

    game.saveData();
    // The time of leaving is not stored before the tutorial ends, so a new player is owed no time
    // away.
    EXPECT_EQ(data.loadData("LOCAL_TIME_BY_PHONE", "none"), "none");
    EXPECT_EQ(data.loadData("KEY_ACH_MANAGER_NEW", ""), "1,1,1,1,1,1,1,1,1,1,1,1");
    EXPECT_THAT(data.loadData("KEY_BATTLE_REC", ""), AllOf(StartsWith("1:0:0,2:0:0,"), EndsWith(",15:0:0")));
}

TEST_F(SavedGameTest, DamagedProgressIsMadeUpFromWhatIsLeftOfIt) {
    using Progress = std::array<int, 3>;  // the boss level, the open floors and the tutorial status
    // Stored values, then loaded ones. A lost boss level is taken from the open floors, and lost
    // floors from the boss level, but no more than 10: boss 14 gives 10 floors. Floors beyond the
    // range follow the boss level too, so 2 and 99 load as 2 and 2. A lost tutorial status becomes
    // 25 if the progress is beyond the first level, and 0 if not.
    const std::pair<Progress, Progress> cases[] = {
        {{-1, 6, 25}, {6, 6, 25}}, {{INT32_MAX, 10, 25}, {10, 10, 25}}, {{14, -1, 25}, {14, 10, 25}},
        {{2, 99, 9}, {2, 2, 9}},   {{-1, -1, 9}, {1, 1, 25}},           {{5, 5, -1}, {5, 5, 25}},
        {{1, 1, -1}, {1, 1, 0}},
    };
    for (const auto& [stored, loaded] : cases) {
        data.saveData(keys::kBossLevel, stored[0]);
        data.saveData(keys::kEnabledFloors, stored[1]);
        data.saveData(keys::kTutorialStatus, stored[2]);
        // Game outlives the round, so the status of the previous case is cleared before loading.
        game.tutorialStatus = 0;
        game.loadSavedGame();
        EXPECT_EQ((Progress{game.bossLevel, game.enabledFloors, game.tutorialStatus}), loaded);
    }
}

TEST_F(SavedGameTest, DamagedValuesComeBackIntoRangeAndAreLogged) {
    const struct {
        const char* key;
        // A reference to the live member, so that each check sees the value of the latest load.
        const int& member;
        int lowest, highest;
    } cases[] = {
        {"DATA_SAVE_USER_LATER_LEVEL_[0]", game.jobLevel[0], 0, 3},
        {"DATA_SAVE_USER_LATER_LEVEL_[9]", game.jobLevel[9], 0, 100'000},
        {"DEFENSE_LEVEL", game.defenseLevel, 0, 10},
        {"KEY_STONE", game.crystals, 0, 1'000'000'000},
        {"MY_MORALE_SPEED", game.morale, 50, 150},
        {"DATA_SAVE_TUTORIAL_STATUS", game.tutorialStatus, 0, 28},
    };
    const test::LogCapture log;
    for (const auto& [key, member, lowest, highest] : cases) {
        // Unreadable text falls to the lowest value and a number that is too large to the highest.
        // Each of the two loads logs the key once, hence the count of 2.
        Preferences::getInstance().setString(key, "rubbish");
        game.loadSavedGame();
        EXPECT_EQ(member, lowest) << key;
        data.saveData(key, INT32_MAX);
        game.loadSavedGame();
        EXPECT_EQ(member, highest) << key;
        EXPECT_EQ(log.count(key), 2) << key;
    }

    data.saveData("DATA_SAVE_SCORE", -5);
    data.saveData("DATA_SAVE_USER_NEED_POWER_[4]", -7);
    data.saveData("KEY_SAVE_DATE", "122");
    data.saveData("KEY_DAILY_REWARDS", "2,x,1");
    // Four of the eight records count: 0 and 16 lie outside 1 to 15, 3:5 lacks a field, and 5:9:0
    // ends in a zero.
    data.saveData("KEY_BATTLE_REC", "0:5:1,16:5:1,3:5,5:9:0,11:1:1,12:1:1,13:1:1,14:1:1");
    data.saveData("KEY_ACH_MANAGER", "0,x,1,0,0,0,0,0,0,0,0,0,1,1");
    data.saveData("KEY_ACH_MANAGER_NEW", "0,0,0");
    game.loadSavedGame();
    EXPECT_EQ(game.coins, 0);
    // A repair cost goes no lower than 1, while the coins may be 0.
    EXPECT_EQ(game.repairCost[4], 1);
    EXPECT_EQ(std::pair(game.dailyRewardYear, game.dailyRewardYday), std::pair(122, 0));
    EXPECT_THAT(game.dailyRewardState, ElementsAre(2, 0, 1, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(records.getNumRec(), 4);
    EXPECT_TRUE(records.isClearRareBoss());
    EXPECT_TRUE(achievements.isAnyNewAch()) << "without the rewards' list the badges' is not read";
}

TEST_F(SavedGameTest, LeavingSchedulesTheNewestKnightAndTheLowestFloor) {
    launchAfterTutorial();
    game.saveData();
    const auto [knight, floor] = schedule();
    // Each time falls in a window 3600 seconds wide, so the test checks the bounds and not a fixed
    // value.
    EXPECT_THAT(knight, AllOf(Ge(7200), Lt(10800)));
    EXPECT_THAT(floor, AllOf(Ge(10814), Lt(14414)));
    for (const char* key : {"MY_SAVED_DEFENSE_ATTACK[1]", "MY_SAVED_BOSS_ATTACK_RANDOM[3]_ATTACK_TIME"}) {
        EXPECT_FALSE(Preferences::getInstance().find(key)) << key;
    }

    data.saveData("MY_SAVED_BOSS_ATTACK_RANDOM[2]_ATTACK_TIME", 0);
    // With 3 and 5 disabled only floor 2 still fights. Its time was set to 0 above, and saving
    // must not schedule it again.
    game.categoryDisabled[3] = game.categoryDisabled[5] = true;
    game.saveData();
    EXPECT_EQ(schedule().second, 0) << "the last fighting floor is spared";
}

TEST_F(SavedGameTest, TimeAwayOutlastsSavesUntilItIsPaid) {
    launchAfterTutorial();
    leaveFor(1000);
    const auto scheduled = schedule();
    // A save in between must neither move the time of leaving nor draw new attack times while the
    // first 1000 seconds are unpaid; 1000 and 500 then add up to 1500.
    game.SaveProcess();
    leaveFor(500);
    EXPECT_EQ(game.secondsAway(), 1500);
    EXPECT_EQ(schedule(), scheduled);

    // Now the stored time of leaving lies ahead of the clock, so there is no time away to tell.
    // The next save replaces it, and only the 20 seconds after that count.
    wallclock::advance(-5000);
    EXPECT_EQ(game.secondsAway(), std::nullopt);
    leaveFor(20);
    EXPECT_EQ(game.secondsAway(), 20) << "a time in the future is given up";

    data.saveData(keys::kLeftAt, "not a time");
    EXPECT_EQ(game.secondsAway(), 0);
}

TEST_F(SavedGameTest, ACrashNeitherPaysTimeTwiceNorLosesCrystals) {
    launchAfterTutorial();
    leaveFor(1000);
    game.addCoin(777);
    game.finishCatchUp();
    // Loading without saving first stands for a crash. finishCatchUp() alone must have stored the
    // coins and settled the time, or the 1000 seconds would be paid again.
    game.loadSavedGame();
    EXPECT_EQ(game.coins, 777);
    EXPECT_EQ(game.secondsAway(), 0);

    game.finishCatchUp();
    wallclock::advance(600);
    game.crystals = 9;
    // With the catch-up finished, this save moves the time of leaving forward. The 600 seconds
    // spent playing are not owed, only the 30 after it.
    game.SaveProcess();
    wallclock::advance(30);
    game.loadSavedGame();
    EXPECT_EQ(game.secondsAway(), 30);
    EXPECT_EQ(game.crystals, 9);
}

TEST_F(SavedGameTest, CoinsSaturateAndUnlockByTheBalance) {
    // Static because a local class cannot use the automatic variables of the function around it.
    static std::vector<std::string> unlocked;
    struct Services : GameServices {
        void unlockAchievement(const std::string& id) override { unlocked.push_back(id); }
    };
    GameServices::install(std::make_unique<Services>());

    // The total is nearly full while the balance is small: if the total decided, the achievements
    // would unlock at the first coin.
    game.totalCoins = INT64_MAX - 5;
    game.addCoin(1'000'000);
    EXPECT_EQ(game.totalCoins, INT64_MAX);
    EXPECT_THAT(unlocked, IsEmpty());
    game.addCoin(1);
    // The balance is now exactly 10,000,000, at which the shown flag is still off; the one coin
    // added below takes it past that mark.
    game.addCoin(8'999'999);
    EXPECT_THAT(unlocked, ElementsAre("qv2_ach_001"));
    EXPECT_EQ(data.loadData("KEY_ACH_MANAGER", ""), "1,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_FALSE(data.loadData("COIN_MILLION_SHOWN", false));
    game.addCoin(1);
    EXPECT_TRUE(data.loadData("COIN_MILLION_SHOWN", false));

    achievements.clearUnlockedNew();
    EXPECT_FALSE(achievements.isAnyNewAch());
    // The sum would overflow, so the balance stops at the maximum. The second and third
    // achievements come together, and the first is not reported again.
    game.addCoin(INT64_MAX);
    EXPECT_EQ(game.coins, INT64_MAX);
    EXPECT_THAT(unlocked, ElementsAre("qv2_ach_001", "qv2_ach_002", "qv2_ach_003"));
    EXPECT_TRUE(achievements.isAnyNewAch());
}

}  // namespace
}  // namespace quorvane
