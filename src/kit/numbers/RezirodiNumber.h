#pragma once

#include <array>
#include <compare>
#include <string>

namespace quorvane {

/// Whether digits are grouped in threes under Latin letters, or in fours under the East Asian units.
enum UnitSeparatorType { kThousands, kTenThousands };

inline constexpr int kLimbCount = 32;
/// The base of the limbs, by `UnitSeparatorType`.
inline constexpr std::array<int, 2> kUnitSeparators{1000, 10000};
/// The word that follows a limb, by `UnitSeparatorType` and the limb's index.
extern const std::array<std::array<std::string, kLimbCount>, 2> kUnits;

/// A whole number from 0 up, for scores that outgrow 64 bits. What does not fit its limbs is dropped.
/// A negative operand counts as 0.
class RezirodiNumber {
public:
    /// For all numbers at once. Those that exist are not converted, so choose before making any.
    static void setUnitType(UnitSeparatorType type) { _unitSeparatorType = type; }
    static void init(UnitSeparatorType type) { setUnitType(type); }
    static inline UnitSeparatorType _unitSeparatorType = kThousands;

    RezirodiNumber() = default;
    RezirodiNumber(const RezirodiNumber&) = default;

    RezirodiNumber operator=(const RezirodiNumber& other);
    RezirodiNumber operator=(long long value) { return *this = of(value); }
    /// Cut into limbs from the right. Each is read as far as it is a number; nothing is validated.
    RezirodiNumber operator=(std::string digits);

    RezirodiNumber operator+(const RezirodiNumber& other) const;
    RezirodiNumber operator+(long long value) const { return *this + of(value); }
    RezirodiNumber operator+=(const RezirodiNumber& other) { return *this = *this + other; }
    RezirodiNumber operator+=(long long value) { return *this = *this + value; }

    /// Never below 0.
    RezirodiNumber operator-(const RezirodiNumber& other) const;
    RezirodiNumber operator-(long long value) const { return *this - of(value); }
    RezirodiNumber operator-=(const RezirodiNumber& other) { return *this = *this - other; }
    RezirodiNumber operator-=(long long value) { return *this = *this - value; }

    /// In single precision, and a limb's fraction reaches only the next limb down: 3B times 0.3333 is 999M.
    RezirodiNumber operator*(float factor) const;
    RezirodiNumber operator*=(float factor) { return *this = *this * factor; }

    /// The ratio of the top eight or nine digits; 0 when either side has none there.
    float operator/(const RezirodiNumber& divisor) const;

    std::strong_ordering operator<=>(const RezirodiNumber& other) const;
    std::strong_ordering operator<=>(long long value) const { return *this <=> of(value); }
    bool operator==(const RezirodiNumber&) const = default;
    bool operator==(long long value) const { return *this == of(value); }

    /// Of the highest limb above 0, or 0.
    int getLargestUnitIndex() const;
    /// The least significant first.
    int* getValues() { return limbs_.data(); }
    const int* getValues() const { return limbs_.data(); }
    /// 0, or the empty text, when there is no such limb.
    int getValue(int index) const;
    std::string getUnit(int index) const;

    std::string toString() const;
    /// The highest `groups` limbs that are not 0, and at least one: "1M234K".
    std::string toStringWithUnit(int groups) const;

private:
    static RezirodiNumber of(long long value);

    std::array<int, kLimbCount> limbs_{};
};

}  // namespace quorvane
