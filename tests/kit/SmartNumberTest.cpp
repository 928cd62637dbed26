/*
 * Checks a number kept as a mantissa and a power of a thousand: its arithmetic, its text forms,
 * its division and its comparisons. Values are built by assignment from doubles, integers or digit
 * strings, then compared with an expected pair, text or double. Results below zero are expected to
 * come out as zero.
 */
#include "kit/numbers/SmartNumber.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace quorvane {
namespace {

template <class Value>
SmartNumber number(Value value) {
    return SmartNumber() = value;
}

SmartNumber thousandTo(std::size_t power) {
    return number("1" + std::string(3 * power, '0'));
}

TEST(SmartNumberTest, KeepsAMantissaAndAPowerThroughEveryOperation) {
    // 123'456'000 is 123.456 times 1000 squared, so its power is 2. A string is split by its digit
    // count, leading zeros included, so "0001" gives 0.001 with power 1. An addend three powers
    // smaller still counts, but one four powers smaller is dropped: 1 + 1e12 stays 1 with power 4.
    const std::tuple<SmartNumber, double, int> cases[] = {
        {number(123'456'000.0), 123.456, 2},
        {number(-3.0), 0, 0},
        {number("1234"), 1.234, 1},
        {number("123456"), 123.456, 1},
        {number("0001"), 0.001, 1},
        {number("12a"), 0, 0},
        {number("+12"), 0, 0},
        {number(std::string(21, '9')), 1, 7},
        {number(999) + 1, 1, 1},
        {number(500) + 2e6, 2.0005, 2},
        {number(1) + 1e9, 1.000000001, 3},
        {number(1) + 1e12, 1, 4},
        {number(5) - 7, 0, 0},
        {number(7e9) - 7e9, 0, 0},
        {number(1500) - 1250, 250, 0},
        {number(2e6) - 500, 1.9995, 2},
        {number(1e12) - 999, 1, 4},
        {number("0001") - 5, 0, 0},
        {number(5e5) * number(4e6), 2, 4},
        {number(0) * thousandTo(5), 0, 0},
        {thousandTo(5) * number(0) + 5, 5, 0},
        {number(1e6) * 0.25, 250, 1},
        {number(500) * 4e6, 2, 3},
        {number(1e6) * -2, 0, 0},
    };
    for (int row = 0; const auto& [value, mantissa, power] : cases) {
        SCOPED_TRACE(row++);
        EXPECT_DOUBLE_EQ(value.mantissa(), mantissa);
        EXPECT_EQ(value.power(), power);
    }
}

TEST(SmartNumberTest, WritesDigitsAndLetterUnits) {
    // Decimals are cut, not rounded, so 1050 gives "1.0a". After z, at power 26, the first letter
    // changes fastest: 27 is aa, 28 is ba and 53 is ab.
    const std::tuple<SmartNumber, int, std::string> cases[] = {
        {number(123'456'000), 0, "123b"}, {number(123'456'000), 1, "123.4b"}, {number(123'456'000), 2, "123b456a"},
        {number(12.5), 1, "12"},          {number(1050), 1, "1.0a"},          {number(1500), 2, "1a"},
        {thousandTo(26), 1, "1z"},        {thousandTo(27), 2, "1aa"},         {thousandTo(27) * 1.5, 2, "1aa500z"},
        {thousandTo(28), 1, "1ba"},       {thousandTo(52), 1, "1za"},         {thousandTo(53), 1, "1ab"},
    };
    for (const auto& [value, groups, expected] : cases) EXPECT_EQ(value.toStringWithUnit(groups), expected);
    EXPECT_EQ(number(123'456'000).toString(), "123456000");
    EXPECT_EQ(number(2.5).toString(), "3");
    EXPECT_EQ((thousandTo(6) * 1.5).toString(), "15" + std::string(17, '0'));
}

TEST(SmartNumberTest, DividesAndCompares) {
    EXPECT_DOUBLE_EQ(number(3e6) / 1500, 2000);
    // A quotient four powers down is still given, while five powers down counts as 0.
    EXPECT_DOUBLE_EQ(thousandTo(11) / thousandTo(15), 1e-12);
    EXPECT_EQ(thousandTo(10) / thousandTo(15), 0);
    EXPECT_EQ(number(5) / 0, 0);

    EXPECT_TRUE(number(1000) > 999 && number(999) < number(1000) && number(0) == -3 && number(1) != 1000);
    const SmartNumber sum = number(0.1) + 0.2;
    // In doubles 0.1 + 0.2 lies just above 0.3; == accepts that difference and <= does not.
    EXPECT_TRUE(sum == number(0.3));
    EXPECT_FALSE(sum <= number(0.3));
}

TEST(SmartNumberTest, InfinityIsTheLargestDoubleAndNotANumberIsZero) {
    const SmartNumber largest = number(DBL_MAX);
    EXPECT_EQ(number(HUGE_VAL), largest);
    EXPECT_EQ(number(1) + HUGE_VAL, largest);
    // The product goes beyond the largest double, and dividing by that double brings back 500.
    EXPECT_DOUBLE_EQ(number(500) * HUGE_VAL / largest, 500);
    EXPECT_EQ(number(NAN), 0);
    EXPECT_EQ(number(5) + NAN, 5);
    EXPECT_EQ(number(5e6) * NAN, 0);
}

}  // namespace
}  // namespace quorvane
