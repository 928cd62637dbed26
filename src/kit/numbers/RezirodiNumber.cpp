/*
 * Calculates with very large numbers that are kept as a row of limbs, lowest first, and writes
 * them out with or without unit names. The base, the digits of a limb and the unit names all
 * follow from the shared `_unitSeparatorType`. Limbs made under one setting mean another value
 * under the other, so numbers must not be carried across a change. Results do not go below zero.
 */
#include "kit/numbers/RezirodiNumber.h"

#include <fmt/core.h>

#include <algorithm>
#include <cfloat>

#include "app/NumberText.h"
#include "engine/base/Saturate.h"

namespace quorvane {

// clang-format off
const std::array<std::array<std::string, kLimbCount>, 2> kUnits{{
    {"",  "K", "M", "B", "T", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k",
     "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "aa"},
    {"",   "万", "億", "兆", "京", "垓", "秭", "穰", "溝", "澗", "正", "載", "極", "恒", "河", "沙",
     "阿", "憎", "祇", "那", "由", "多", "不", "可", "思", "議", "天", "鐚", "攀", "彝", "營", "恵"},
}};
// clang-format on

namespace {

// How one separator type cuts a number up. `digits` is the width of a limb in text; the rest
// serves division.
struct Grouping {
    int digits;
    /// How many limbs take part in a ratio, and the weight of the highest.
    int ratioLimbs;
    double topWeight;
};

constexpr std::array<Grouping, 2> kGroupings{{{3, 3, 1e9}, {4, 2, 1e8}}};

/// Up to this factor the products of limbs fit 64 bits. It is a power of two, by which they multiply exactly.
constexpr float kLargestFactor = 0x1p36f;

int base() {
    return kUnitSeparators[RezirodiNumber::_unitSeparatorType];
}

const Grouping& grouping() {
    return kGroupings[RezirodiNumber::_unitSeparatorType];
}

bool isLimb(int index) {
    return index >= 0 && index < kLimbCount;
}

}  // namespace

RezirodiNumber RezirodiNumber::of(long long value) {
    RezirodiNumber number;
    // In base 1000, 1234567 becomes the limbs 567, 234 and 1. Zero and negative values never enter
    // the loop.
    for (int i = 0; value > 0; ++i, value /= base()) number.limbs_[i] = static_cast<int>(value % base());
    return number;
}

RezirodiNumber RezirodiNumber::operator=(const RezirodiNumber& other) {
    limbs_ = other.limbs_;
    return *this;
}

RezirodiNumber RezirodiNumber::operator=(std::string digits) {
    std::string_view rest = digits;
    // Cuts groups off the end of the text. The loop visits all limbs, even when the text has run
    // out, so that none keeps a digit of the earlier value. Digits beyond the highest limb are
    // ignored.
    for (int& limb : limbs_) {
        const std::size_t length = std::min<std::size_t>(rest.size(), grouping().digits);
        limb = numbers::toInt(rest.substr(rest.size() - length));
        rest.remove_suffix(length);
    }
    return *this;
}

RezirodiNumber RezirodiNumber::operator+(const RezirodiNumber& other) const {
    RezirodiNumber sum;
    std::int64_t carry = 0;
    for (int i = 0; i < kLimbCount; ++i) {
        const std::int64_t total = carry + limbs_[i] + other.limbs_[i];
        // In base 1000, 600 + 700 leaves 300 and carries 1. A carry out of the highest limb is
        // dropped.
        carry = total >= base() ? total / base() : 0;
        sum.limbs_[i] = static_cast<int>(total - carry * base());
    }
    return sum;
}

RezirodiNumber RezirodiNumber::operator-(const RezirodiNumber& other) const {
    RezirodiNumber difference;
    // A smaller number less a larger one gives a fresh number instead of a negative one. Past this
    // point the last borrow is sure to be 0.
    if (*this < other) return difference;
    std::int64_t borrow = 0;
    for (int i = 0; i < kLimbCount; ++i) {
        const std::int64_t rest = limbs_[i] - borrow - other.limbs_[i];
        // In base 1000, 2100 - 300 starts with 100 - 300 = -200, which becomes 800 with a borrow
        // of 1; the next limb is 2 - 1 = 1.
        borrow = rest < 0 ? 1 : 0;
        difference.limbs_[i] = static_cast<int>(rest + borrow * base());
    }
    return difference;
}

RezirodiNumber RezirodiNumber::operator*(float factor) const {
    // A larger factor is applied in two parts, the first of which may be split again. Infinity is
    // cut to FLT_MAX, as dividing it would never bring it down and the recursion would not end.
    if (factor > kLargestFactor) return *this * (std::min(factor, FLT_MAX) / kLargestFactor) * kLargestFactor;
    RezirodiNumber product;
    // Put as a negation so that NaN, too, ends here, along with zero and negative factors.
    if (!(factor > 0)) return product;

    const auto times = [factor](std::int64_t value) { return engine::saturate(static_cast<float>(value) * factor); };
    std::int64_t carry = 0;
    for (int i = 0; i < kLimbCount; ++i) {
        // What the limb above yields below its own unit belongs to this limb. In base 1000, 3000
        // times 0.5 makes 1500 out of the upper limb, of which 500 falls to the lower one.
        const std::int64_t fromAbove = times(std::int64_t{base()} * getValue(i + 1)) % base();
        const std::int64_t total = engine::saturatingAdd(carry + fromAbove, times(limbs_[i]));
        product.limbs_[i] = static_cast<int>(total % base());
        carry = total / base();
    }
    return product;
}

float RezirodiNumber::operator/(const RezirodiNumber& divisor) const {
    // Both numbers are read from the same highest limb, so their weights cancel out. In base 1000,
    // 6000000 / 1500 compares 6e9 with 1e6 + 500e3 and gives 4000. In small numbers `top - i`
    // falls below 0, where `getValue` returns 0.
    const int top = std::max(getLargestUnitIndex(), divisor.getLargestUnitIndex());
    const auto leadingDigits = [top](const RezirodiNumber& number) {
        float sum = 0;
        double weight = grouping().topWeight;
        for (int i = 0; i < grouping().ratioLimbs; ++i, weight /= base())
            sum = static_cast<float>(weight * number.getValue(top - i) + sum);
        return sum;
    };
    const float above = leadingDigits(*this), below = leadingDigits(divisor);
    // A number whose limbs all lie below those compared reads as 0, and the ratio is then 0, just
    // as for a divisor of zero.
    return above == 0 || below == 0 ? 0 : above / below;
}

std::strong_ordering RezirodiNumber::operator<=>(const RezirodiNumber& other) const {
    // Walks backwards because the highest limb, stored last, decides first.
    return std::lexicographical_compare_three_way(limbs_.rbegin(), limbs_.rend(), other.limbs_.rbegin(),
                                                  other.limbs_.rend());
}

int RezirodiNumber::getLargestUnitIndex() const {
    // Stops at 0 even if every limb is 0, so the result can be used as an index unchecked.
    int index = kLimbCount - 1;
    while (index > 0 && limbs_[index] <= 0) --index;
    return index;
}

int RezirodiNumber::getValue(int index) const {
    return isLimb(index) ? limbs_[index] : 0;
}

std::string RezirodiNumber::getUnit(int index) const {
    return isLimb(index) ? kUnits[_unitSeparatorType][index] : "";
}

std::string RezirodiNumber::toString() const {
    const int top = getLargestUnitIndex();
    std::string text = std::to_string(std::max(limbs_[top], 0));
    // Limbs below the highest need their leading zeros: 1 and 5 in groups of three make 1005, not
    // 15.
    for (int i = top - 1; i >= 0; --i) text += fmt::format("{:0{}}", limbs_[i], grouping().digits);
    return text;
}

std::string RezirodiNumber::toStringWithUnit(int groups) const {
    std::string text;
    for (int i = kLimbCount - 1, written = 0; i >= 0; --i) {
        // Empty limbs are left out and do not count as groups: with the first set of units,
        // 1000005 in two groups reads 1M5. As the count is checked after writing, the highest
        // group appears even if `groups` is 0.
        if (limbs_[i] < 1) continue;
        text += std::to_string(limbs_[i]) + getUnit(i);
        if (++written >= groups) break;
    }
    return text.empty() ? "0" : text;
}

}  // namespace quorvane
