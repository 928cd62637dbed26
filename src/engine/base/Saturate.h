/*
 * Conversion and 64-bit arithmetic that stop at the nearest limit, where plain C++ would have
 * undefined behaviour.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace engine {

/// Truncates towards zero; what does not fit becomes the nearest limit, and not-a-number 0.
template <std::signed_integral Int = std::int64_t, std::floating_point Float>
constexpr Int saturate(Float value) {
    using Limits = std::numeric_limits<Int>;
    // As a float or double the largest 64-bit integer rounds up to 2^63, which does not fit, so
    // equality must saturate too.
    if (value >= static_cast<Float>(Limits::max())) return Limits::max();
    if (value > static_cast<Float>(Limits::min())) return static_cast<Int>(value);
    // Not-a-number fails every comparison and so ends at 0.
    return value < 0 ? Limits::min() : 0;
}

constexpr std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both operands have the same sign, so one sign tells the direction.
    return b > 0 ? INT64_MAX : INT64_MIN;
}

constexpr std::int64_t saturatingSubtract(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? INT64_MAX : INT64_MIN;
}

constexpr std::int64_t saturatingMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // Neither factor can be 0 here, so equal signs mean a product too large and unequal ones too
    // small.
    return (a < 0) == (b < 0) ? INT64_MAX : INT64_MIN;
}

}  // namespace engine
