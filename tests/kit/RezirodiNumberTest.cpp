/*
 * Checks the big number class against 128-bit integers, and against fixed cases for unit words,
 * products, ratios and limits. A number is a row of 32 limbs, each holding three or four decimal
 * digits by the unit type. That type is shared by the whole class, so tests that change it are
 * followed by a reset in the fixture.
 */
#include "kit/numbers/RezirodiNumber.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <random>

namespace quorvane {
namespace {

// `__extension__` keeps pedantic builds from warning about the non-standard type.
__extension__ using Wide = unsigned __int128;

template <class Value>
RezirodiNumber number(Value value) {
    // Goes through the assignment operators, so the tests cover these for strings and integers
    // alike.
    return RezirodiNumber() = value;
}

class RezirodiNumberTest : public testing::Test {
protected:
    ~RezirodiNumberTest() override { RezirodiNumber::init(kThousands); }
};

TEST_F(RezirodiNumberTest, AgreesWithWideIntegersInBothBases) {
    std::mt19937_64 random(1);
    const auto any = [&] {
        const Wide high = random(), bits = high << 64 | random();
        // The shift leaves between 1 and 127 bits, so lengths vary widely and a sum of two still
        // fits in 128 bits.
        return bits >> (1 + random() % 127);
    };
    for (const auto type : {kThousands, kTenThousands}) {
        RezirodiNumber::setUnitType(type);
        for (int round = 0; round < 5000; ++round) {
            // Each fourth round takes the same value or the next one up, as independent picks
            // would hardly ever test equality or a difference of 1.
            const Wide a = any(), b = round % 4 == 0 ? a + random() % 2 : any();
            const auto small = static_cast<long long>(any() & INT64_MAX);
            const RezirodiNumber x = number(fmt::to_string(a)), y = number(fmt::to_string(b));
            SCOPED_TRACE(fmt::format("{} and {} and {}", a, b, small));
            ASSERT_EQ((x + y).toString(), fmt::to_string(a + b));
            // Subtraction stops at 0 instead of going negative.
            ASSERT_EQ((x - y).toString(), fmt::to_string(a > b ? a - b : 0));
            ASSERT_EQ(x <=> y, a <=> b);
            ASSERT_EQ(x == y, a == b);
            ASSERT_EQ((x + small).toString(), fmt::to_string(a + small));
            ASSERT_EQ(x <=> small, a <=> Wide(small));
            RezirodiNumber there = x;
            there += y;
            ASSERT_EQ(there -= x, y);
        }
    }
}

TEST_F(RezirodiNumberTest, WritesItsGroupsWithUnitWords) {
    // The number is how many groups to write, and 0 still gives the top one. An empty group is
    // left out and does not use up the count: 1000567 in two groups is 1M567. A group with a stray
    // letter reads as 0. Of 100 digits the lowest 96 are kept, so the leading 9999 is lost.
    const std::tuple<UnitSeparatorType, std::string, int, std::string> cases[] = {
        {kThousands, "", 3, "0"},
        {kThousands, "3000000000", 1, "3B"},
        {kThousands, "1234567", 0, "1M"},
        {kThousands, "1234567", 2, "1M234K"},
        {kThousands, "1234567", 5, "1M234K567"},
        {kThousands, "1000567", 2, "1M567"},
        {kThousands, "1007x89", 3, "1M7K"},
        {kThousands, "9999012034" + std::string(90, '0'), 3, "12aa34z"},
        {kTenThousands, "123456789", 2, "1億2345万"},
        {kTenThousands, "50006" + std::string(120, '0'), 2, "5恵6營"},
    };
    for (const auto& [type, digits, groups, expected] : cases) {
        RezirodiNumber::init(type);
        EXPECT_EQ(number(digits).toStringWithUnit(groups), expected);
    }
}

TEST_F(RezirodiNumberTest, MultipliesByTruncatingEachLimb) {
    // A limb's fraction passes down one limb and is then cut: 3 billion times 0.3333 is 0.9999
    // billion, of which 999 million stays. Negative and NaN factors give 0.
    const std::tuple<long long, float, std::string> cases[] = {
        {1500, 0.5f, "750"},
        {1500, 2.5f, "3750"},
        {3'000'000'000, 0.3333f, "999000000"},
        {999'999, 0x1p30f, "1073740750258176"},
        {3, 0x1p70f, "3541774862152233910272"},
        {1500, -2, "0"},
        {1500, NAN, "0"},
    };
    for (const auto& [value, factor, expected] : cases) EXPECT_EQ((number(value) *= factor).toString(), expected);
}

TEST_F(RezirodiNumberTest, RatiosSeeOnlyTheTopLimbs) {
    // Low limbs far below the larger number's top are not seen. Against a billion, 1999 counts as
    // 1000, giving 1e6, and 999 counts as 0. Dividing by 0 gives 0.
    const std::tuple<UnitSeparatorType, long long, long long, float> cases[] = {
        {kThousands, 3000, 1500, 2},
        {kThousands, 5, 0, 0},
        {kThousands, 0, 5, 0},
        {kThousands, 1'000'000'000, 1999, 1e6},
        {kThousands, 1'000'000'000, 999, 0},
        {kTenThousands, 1'0000'0000, 2'9999, 5000},
    };
    for (const auto& [type, above, below, expected] : cases) {
        RezirodiNumber::init(type);
        EXPECT_FLOAT_EQ(number(above) / number(below), expected) << above << " / " << below;
    }
}

TEST_F(RezirodiNumberTest, StaysInsideItsLimbs) {
    // 96 nines fill all 32 limbs, so one more wraps round to 0.
    EXPECT_EQ(number(std::string(96, '9')) + 1, 0);
    EXPECT_EQ(number(-5).toString(), "0");
    // A negative addend is ignored, not subtracted.
    EXPECT_EQ((number(7) + -5).toString(), "7");
    const RezirodiNumber value = number(1234);
    // Limb 0 is the lowest, and an index outside 0 to 31 reads as 0.
    EXPECT_THAT((std::array{value.getValue(-1), value.getValue(0), value.getValue(1), value.getValue(32)}),
                testing::ElementsAre(0, 234, 1, 0));
    EXPECT_EQ(value.getUnit(32), "");
}

}  // namespace
}  // namespace quorvane
