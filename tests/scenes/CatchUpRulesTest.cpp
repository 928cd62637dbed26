#include <gtest/gtest.h>

#include <random>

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
        {150, 0, 27000, 150},    {150, 8999, 27000, 100}, {150, 9000, 27000, 75}, {150, 10000, 27000, 72},
        {150, 30000, 27000, 50}, {101, 179, 18180, 100},  {100, 1, 18000, 99},    {100, 20000, 18000, 50},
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

TEST(CatchUpRules, IncomeRecoversAfter9000SecondsAndEndsWithTheWindow) {
    const auto earnedBy = [](std::int64_t away) { return fight({.power = 1000, .morale = 100}, away).coins; };
    EXPECT_EQ(earnedBy(9001) - earnedBy(9000), 100);
    EXPECT_EQ(earnedBy(9002) - earnedBy(9001), 150);
    EXPECT_GT(earnedBy(18000), earnedBy(17999));
    EXPECT_EQ(earnedBy(kYear), earnedBy(18000));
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
