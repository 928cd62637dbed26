#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>

namespace quorvane {

/// The letters of the first 26 powers of 1000.
extern const std::array<std::string, 26> kSmartUnits;

/// An amount from 0 up, as a mantissa below 1000 times a power of 1000: any size, to about sixteen digits.
/// An operand that is negative or not a number counts as 0, and infinity as the largest double.
class SmartNumber {
public:
    SmartNumber() = default;
    SmartNumber(const SmartNumber&) = default;

    SmartNumber operator=(const SmartNumber& other);
    SmartNumber operator=(double value) { return *this = of(value); }
    /// 0 unless the text is nothing but digits.
    SmartNumber operator=(std::string digits);

    /// A side that is four or more powers below the other is dropped.
    SmartNumber operator+(const SmartNumber& other) const;
    SmartNumber operator+(double value) const { return *this + of(value); }
    SmartNumber operator+=(const SmartNumber& other) { return *this = *this + other; }
    SmartNumber operator+=(double value) { return *this = *this + value; }

    /// Never below 0.
    SmartNumber operator-(const SmartNumber& other) const;
    SmartNumber operator-(double value) const { return *this - of(value); }
    SmartNumber operator-=(const SmartNumber& other) { return *this = *this - other; }
    SmartNumber operator-=(double value) { return *this = *this - value; }

    SmartNumber operator*(const SmartNumber& other) const;
    SmartNumber operator*(double factor) const;
    SmartNumber operator*=(const SmartNumber& other) { return *this = *this * other; }
    SmartNumber operator*=(double factor) { return *this = *this * factor; }

    /// 0 when either side is, or when the divisor is more than four powers larger.
    double operator/(const SmartNumber& divisor) const;
    double operator/(double divisor) const { return *this / of(divisor); }

    /// The order is exact, while equality forgives the last few bits.
    std::partial_ordering operator<=>(const SmartNumber& other) const;
    std::partial_ordering operator<=>(long long value) const { return *this <=> of(static_cast<double>(value)); }
    bool operator==(const SmartNumber& other) const;
    bool operator==(long long value) const { return *this == of(static_cast<double>(value)); }

    double mantissa() const { return mantissa_; }
    std::int64_t power() const { return power_; }

    std::string toString() const;
    /// "123b" for no groups, "123.4b" for one, and "123b456a" for more.
    std::string toStringWithUnit(int groups) const;

private:
    SmartNumber(double mantissa, std::int64_t power) : mantissa_(mantissa), power_(power) {}

    static SmartNumber of(double value);
    bool isZero() const { return mantissa_ == 0 && power_ == 0; }
    /// The same value with a mantissa below 1000.
    SmartNumber carried() const;
    /// The same value with a mantissa of 1 or more, as far as the power allows.
    SmartNumber borrowed() const;

    double mantissa_ = 0;
    std::int64_t power_ = 0;
};

}  // namespace quorvane
