/*
 * Settles debts recorded for watched videos and compares the balances in Game with the counters
 * kept by DataManager. Both tests start from a reward of 120 coins with 50 tenths of a coin and 3
 * crystals in hand. Debts come either from owe or straight from the store, and settleAll then pays
 * or rejects them.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <string>

#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "app/VideoReward.h"
#include "support/Stage.h"

namespace quorvane {
namespace {

using namespace testing;
using videoReward::Kind;

class VideoRewardTest : public Test {
protected:
    VideoRewardTest() {
        data.saveData(keys::kVideoReward, std::int64_t{120});
        game.coins = game.totalCoins = 50;
        game.crystals = 3;
    }

    /// Coins in tenths, and crystals.
    std::pair<std::int64_t, int> balances() const { return {game.coins, game.crystals}; }

    test::Stage stage;
    DataManager& data = DataManager::getInstance();
    Game& game = Game::getInstance();
};

TEST_F(VideoRewardTest, WhatAVideoEarnedIsPaidOnce) {
    videoReward::owe(Kind::coins);
    videoReward::owe(Kind::crystals);
    // The second round finds both counters at 0 and must add nothing: 120 coins are 1,200 tenths,
    // paid once.
    for (int settled = 0; settled < 2; ++settled) videoReward::settleAll();
    EXPECT_THAT(balances(), Pair(50 + 1200, 3 + videoReward::kCrystalsPerVideo));
    EXPECT_EQ(game.totalCoins, 50 + 1200);
    EXPECT_EQ(data.loadCounter(keys::kVideoCoinsOwed), 0);
    EXPECT_EQ(data.loadCounter(keys::kVideoCrystalsOwed), 0);
}

TEST_F(VideoRewardTest, ADebtOtherThanWhatTheVideoEarnedIsDamageAndPaysNothing) {
    // 121 is a readable number just one off the 120 a video earns, so a mere range check would let
    // it through.
    for (const std::string damaged : {"121", "300", "2147483647", "9223372036854775807", "-8", "garbage"}) {
        SCOPED_TRACE(damaged);
        data.saveData(keys::kVideoCoinsOwed, damaged);
        data.saveData(keys::kVideoCrystalsOwed, damaged);
        videoReward::settleAll();
        EXPECT_THAT(balances(), Pair(50, 3));
    }
}

}  // namespace
}  // namespace quorvane
