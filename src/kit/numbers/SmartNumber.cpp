/*
 * Does arithmetic on amounts too large for a double, each a mantissa times a power of 1000, and
 * spells them out. Plain doubles enter through usable, which keeps NaN, infinity and negatives
 * out. A computed mantissa goes through carried, which divides by 1000 and raises the power, or
 * borrowed, which does the reverse. Ordering compares powers first, so it relies on that step.
 */
#include "kit/numbers/SmartNumber.h"

#include <fmt/core.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "app/NumberText.h"
#include "engine/base/Saturate.h"

namespace quorvane {

const std::array<std::string, 26> kSmartUnits{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                              "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};

namespace {

constexpr double kBase = 1000;
constexpr std::int64_t kDigitsPerPower = 3;
/// How many powers a mantissa's digits reach down.
constexpr std::int64_t kReach = 4;
constexpr std::int64_t kMostDigits = 17;
constexpr double kTolerance = 8 * DBL_EPSILON;

double thousandTo(std::int64_t power) {
    return std::pow(kBase, static_cast<double>(power));
}

// The comparison is false for NaN, so NaN ends up as 0 together with the negatives.
double usable(double operand) {
    return operand > 0 ? std::min(operand, DBL_MAX) : 0;
}

/// "a" to "z" and then "aa", "ba" and so on: the least significant letter comes first. Nothing for power 0.
std::string unitOf(std::int64_t power) {
    // Power 26 is "z". For 27 the first index is 26 % 26 = 0 and rest is 1, which gives "aa".
    constexpr auto letters = std::ssize(kSmartUnits);
    if (power < 1) return {};
    std::string unit = kSmartUnits[(power - 1) % letters];
    for (auto rest = (power - 1) / letters; rest % letters > 0; rest /= letters)
        unit += kSmartUnits[rest % letters - 1];
    return unit;
}

}  // namespace

SmartNumber SmartNumber::of(double value) {
    return SmartNumber(usable(value), 0).carried();
}

// Needs a finite mantissa, since dividing infinity would never end the loop. 1500 at power 0
// becomes 1.5 at power 1.
SmartNumber SmartNumber::carried() const {
    SmartNumber number = *this;
    for (; number.mantissa_ >= kBase; number.mantissa_ /= kBase)
        number.power_ = engine::saturatingAdd(number.power_, 1);
    return number;
}

SmartNumber SmartNumber::borrowed() const {
    // Zero stays below 1 however often it is multiplied, so it goes straight to power 0.
    if (mantissa_ == 0) return {};
    SmartNumber number = *this;
    for (; number.mantissa_ < 1 && number.power_ > 0; --number.power_) number.mantissa_ *= kBase;
    return number;
}

SmartNumber SmartNumber::operator=(const SmartNumber& other) {
    mantissa_ = other.mantissa_;
    power_ = other.power_;
    return *this;
}

SmartNumber SmartNumber::operator=(std::string digits) {
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return *this = SmartNumber();
    // "1234567" has power 6 / 3 = 2 and one digit before the point, so it becomes 1234567 / 10^6 =
    // 1.234567.
    const std::int64_t length = std::ssize(digits), power = (length - 1) / kDigitsPerPower;
    const std::int64_t read = std::min(length, kMostDigits), beforePoint = length - kDigitsPerPower * power;
    const auto leading = static_cast<double>(numbers::toInt64(digits.substr(0, read)));
    // Rounding can lift the mantissa to 1000: eighteen nines are read as 1e17 / 1e14, hence the
    // carry.
    return *this = SmartNumber(leading / std::pow(10, read - beforePoint), power).carried();
}

SmartNumber SmartNumber::operator+(const SmartNumber& other) const {
    if (isZero()) return other;
    const auto [lower, higher] = std::ranges::minmax(*this, other, {}, &SmartNumber::power_);
    const std::int64_t gap = higher.power_ - lower.power_;
    if (gap >= kReach) return higher;
    return SmartNumber(higher.mantissa_ + lower.mantissa_ / thousandTo(gap), higher.power_).carried();
}

SmartNumber SmartNumber::operator-(const SmartNumber& other) const {
    if (*this < other) return {};
    const std::int64_t gap = power_ - other.power_;
    if (gap >= kReach) return *this;
    // Works at the lower power: 2 at power 1 less 500 at power 0 is 2000 - 500.
    const SmartNumber difference(thousandTo(gap) * mantissa_ - other.mantissa_, other.power_);
    // A mantissa below 1 can be the smaller amount in spite of its higher power.
    if (difference.mantissa_ < 0) return {};
    // With equal powers the mantissa can only shrink, so it may have to borrow; otherwise the
    // scaling may have left it at 1000 or more.
    return gap == 0 ? difference.borrowed() : difference.carried();
}

SmartNumber SmartNumber::operator*(const SmartNumber& other) const {
    // Nothing times any amount is nothing, whatever power the amount has.
    if (mantissa_ == 0 || other.mantissa_ == 0) return {};
    return SmartNumber(mantissa_ * other.mantissa_, engine::saturatingAdd(power_, other.power_)).carried();
}

SmartNumber SmartNumber::operator*(double factor) const {
    factor = usable(factor);
    const SmartNumber product(mantissa_ * factor, power_);
    // 200 times 1e307 overflows a double. Giving the factor its own power first avoids that, and
    // keeps infinity out of the loop in carried.
    if (std::isinf(product.mantissa_)) return *this * of(factor);
    return factor < 1 ? product.borrowed() : product.carried();
}

double SmartNumber::operator/(const SmartNumber& divisor) const {
    const std::int64_t gap = power_ - divisor.power_;
    if (mantissa_ == 0 || divisor.mantissa_ == 0 || gap < -kReach) return 0;
    if (gap < 0) return mantissa_ / (thousandTo(-gap) * divisor.mantissa_);
    return mantissa_ * thousandTo(gap) / divisor.mantissa_;
}

std::partial_ordering SmartNumber::operator<=>(const SmartNumber& other) const {
    if (power_ != other.power_) return power_ <=> other.power_;
    return mantissa_ <=> other.mantissa_;
}

bool SmartNumber::operator==(const SmartNumber& other) const {
    const double distance = std::abs(mantissa_ - other.mantissa_);
    // Rounding error grows with the mantissas, and so does the allowance. The second test serves
    // values so tiny that the allowance underflows.
    return power_ == other.power_ && (distance <= kTolerance * (mantissa_ + other.mantissa_) || distance < DBL_MIN);
}

std::string SmartNumber::toString() const {
    const std::int64_t spelledOut = std::min(power_, kReach);
    double leading = mantissa_;
    // Four steps at most keep the number below 10^15, where a double still holds whole numbers
    // exactly. Higher powers are filled up with zeros as text.
    for (std::int64_t i = 0; i < spelledOut; ++i) leading *= kBase;
    std::string text = fmt::format("{:.0f}", std::round(leading));
    for (std::int64_t i = spelledOut; i < power_; ++i) text += "000";
    return text;
}

std::string SmartNumber::toStringWithUnit(int groups) const {
    const int whole = engine::saturate<int>(mantissa_);
    const double fraction = mantissa_ - whole;
    if (fraction != 0 && groups == 1 && power_ >= 1)
        return fmt::format("{}.{}{}", whole, engine::saturate(fraction * 10), unitOf(power_));
    // The second group uses the next lower unit. Power 0 has no letter, so an amount at power 1
    // shows its whole part alone.
    if (fraction != 0 && groups >= 2 && power_ >= 2)
        return fmt::format("{}{}{}{}", whole, unitOf(power_), engine::saturate(fraction * kBase), unitOf(power_ - 1));
    return std::to_string(whole) + unitOf(power_);
}

}  // namespace quorvane
