#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "app/Limits.h"
#include "engine/base/Saturate.h"
#include "scenes/main/CatchUpRules.h"

namespace quorvane::catchup {
namespace {

constexpr std::int64_t kYear = 365 * 86400;

TEST(CatchUpRules, MoraleDecays) {
    const struct {
        int morale;
        std::int64_t away, window;
        int after;
    } cases[] = {
        {150, 0, 27000, 150},    {150, 8999, 27000, 100}, {150, 9000, 27000, 100}, {150, 10000, 27000, 97},
        {150, 30000, 27000, 50}, {101, 179, 18180, 100},  {100, 1, 18000, 99},     {100, 20000, 18000, 50},
        {80, 3600, 10800, 70},   {50, 10, 0, 50},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(moraleWindow(c.morale), c.window) << c.morale;
        EXPECT_EQ(moraleAfter(c.morale, c.away), c.after) << c.morale << " after " << c.away;
    }
}

TEST(CatchUpRules, SpecialUnitsRefillByTheHour) {
    const struct {
        SpecialUnits before;
        std::int64_t away;
        SpecialUnits after;
    } cases[] = {
        {{3, 100}, 100, {3, 0}},      {{3, 100}, 101, {4, 3599}},      {{3, 100}, 3700, {5, 3600}},
        {{20, 100}, 200, {20, 3500}}, {{0, 0}, INT64_MAX, {20, 1793}},
    };
    for (const auto& c : cases) EXPECT_EQ(refillSpecialUnits(c.before, c.away), c.after) << c.away;
}

TEST(CatchUpRules, TheFightGoesOn) {
    const struct {
        const char* what;
        Battle battle;
        std::int64_t away, coins, hp;
    } cases[] = {
        {"no time", {1000, 100, 5000, 9000, 300}, 0, 0, 5000},
        // 200 + 5 * 199 coins; six blows of 100, and 10 healed at the first and the sixth.
        {"six seconds", {1000, 100, 5000, 9000, 300}, 6, 1195, 4420},
        {"a boss at 0 stays there, and the troops are still paid", {1000, 100, 0, 9000, 300}, 6, 1195, 0},
        {"spent morale earns nothing and hits at half power", {1000, 50, 5000, 9000, 300}, 10, 0, 4520},
        {"worn out", {1000, 50, 5000, 9000, 300}, kYear, 0, 0},
        {"healing stops at the maximum", {10, 50, 5000, 9000, 3000}, kYear, 0, 9000},
        {"nothing overflows", {INT64_MAX, 150, INT64_MAX, INT64_MAX, INT64_MAX}, INT64_MAX, INT64_MAX, 0},
    };
    for (const auto& c : cases) {
        const Outcome outcome = fight(c.battle, c.away);
        EXPECT_EQ(outcome.coins, c.coins) << c.what;
        EXPECT_EQ(outcome.bossHp, c.hp) << c.what;
    }
}

TEST(CatchUpRules, MoraleSinksFastTo100ThenSlowlyWithoutAJump) {
    for (int morale = kMinMorale; morale <= kMaxMorale; ++morale) {
        const std::int64_t reaches100 = std::max(morale - kStartingMorale, 0) * 180, spent = moraleWindow(morale);
        if (morale > kStartingMorale) {
            EXPECT_EQ(moraleAt(morale, reaches100), 100.0F) << morale;
            EXPECT_NEAR(moraleAt(morale, reaches100 - 1) - 100, 1.0 / 180, 1e-4) << morale;
        }
        if (morale > kMinMorale) {
            EXPECT_NEAR(std::min(morale, kStartingMorale) - moraleAt(morale, reaches100 + 1), 1.0 / 360, 1e-4)
                << morale;
            EXPECT_GT(moraleAt(morale, spent - 1), 50.0F) << morale;
        }
        EXPECT_EQ(moraleAt(morale, spent), 50.0F) << morale;
        EXPECT_EQ(moraleAt(morale, kYear), 50.0F) << morale;
    }
}

/// Morale as the player is told it sinks: at the faster or the slower rate, whichever leaves more, and never below 50.
double toldMorale(int morale, std::int64_t second) {
    const double fast = morale - second / 180.0;
    const double slow = std::min(morale, 100) - (second - std::max(morale - 100, 0) * 180.0) / 360.0;
    return std::max({fast, slow, 50.0});
}

TEST(CatchUpRules, CoinsBlowsAndMoraleFollowOneCurve) {
    // With this power a second pays twice the morale in tenths, truncated, and strikes the morale in tenths; once
    // morale is spent, the boss still takes 50 a second. Its hit points stay where a float holds whole numbers only, so
    // each blow is rounded to the nearest.
    constexpr std::int64_t kPower = 1000, kBoss = 16'000'000;
    for (const int morale : {150, 120, 100, 60}) {
        const Battle battle{.power = kPower, .morale = morale, .bossHp = kBoss, .bossMaxHp = kBoss};
        for (const std::int64_t away : {std::int64_t{60}, std::int64_t{9000}, std::int64_t{9001}, std::int64_t{20000},
                                        std::int64_t{27000}, kYear}) {
            const std::int64_t paid = std::min(away, moraleWindow(morale));
            double wage = 0, blows = 50.0 * static_cast<double>(away - paid);
            for (std::int64_t second = 0; second < paid; ++second) {
                wage += std::floor(2 * toldMorale(morale, second));
                blows += std::nearbyint(toldMorale(morale, second));
            }
            // Where the morale ends on a half, single precision may round either way.
            const double rounding = static_cast<double>(paid) / 90 + 1;

            const Outcome outcome = fight(battle, away);
            const Outcome secondLater = fight(battle, away + 1);
            const std::string what = std::to_string(morale) + " after " + std::to_string(away) + " s";
            EXPECT_EQ(moraleAfter(morale, away), static_cast<int>(toldMorale(morale, away))) << what;
            EXPECT_NEAR(static_cast<double>(outcome.coins), wage, rounding) << what;
            EXPECT_NEAR(static_cast<double>(secondLater.coins - outcome.coins),
                        away < moraleWindow(morale) ? 2 * toldMorale(morale, away) : 0, 1)
                << what;
            EXPECT_NEAR(static_cast<double>(outcome.bossHp), std::max(kBoss - blows, 0.0), rounding) << what;
        }
    }
}

std::int64_t wearDownSecondBySecond(std::int64_t hp, std::int64_t power, std::int64_t healing, std::int64_t seconds) {
    const float change = static_cast<float>(engine::saturatingMultiply(power, 50)) / -100 / 10;
    for (std::int64_t second = 0; second < seconds && hp >= 1; ++second) {
        hp = engine::saturatingAdd(engine::saturate(static_cast<float>(hp) + change), second % 5 == 0 ? healing : 0);
    }
    return std::max<std::int64_t>(hp, 0);
}

TEST(CatchUpRules, SkippingAheadRoundsExactlyLikeEverySecond) {
    std::mt19937_64 random(7);
    const auto upToBits = [&](std::uint64_t bits) { return static_cast<std::int64_t>(random() >> (64 - bits)); };
    for (int trial = 0; trial < 4000; ++trial) {
        const std::uint64_t bits = 1 + random() % 63;
        const std::int64_t hp = upToBits(bits);
        // Blows from about the boss's own size down to below a float's last digit, some landing on exact ties.
        const std::int64_t blow = upToBits(std::min<std::uint64_t>(bits, 58)) >> (random() % 28);
        const std::int64_t power =
            trial % 4 == 0 ? std::int64_t{10} << (std::max<std::uint64_t>(bits, 24) - 24) : blow * 20;
        // Healing that about makes up for the blows keeps the fight going longest.
        const std::int64_t healing = trial % 3 == 0 ? power / 4 + upToBits(3) : upToBits(bits) >> (random() % 28);
        const std::int64_t seconds = upToBits(15);
        ASSERT_EQ(wearDown(hp, power, healing, seconds), wearDownSecondBySecond(hp, power, healing, seconds))
            << "hp " << hp << ", power " << power << ", healing " << healing << ", " << seconds << " s";
    }
}

}  // namespace
}  // namespace quorvane::catchup
