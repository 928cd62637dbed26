#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Reads the number that a text starts with, after any white space, and ignores what follows it.
namespace quorvane::numbers {

/// Nothing when there is no number or it does not fit.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

/// 0 when there is no number, and the nearest limit when it does not fit.
int toInt(std::string_view text);
std::int64_t toInt64(std::string_view text);

}  // namespace quorvane::numbers
