/*
 * Turns the start of a text into a number through `from_chars`, after `numberPart` has cut off
 * what that function would refuse. The parse functions go through `parse`, which gives nothing on
 * failure, and the to functions through `nearest`, which gives a usable number in every case.
 */
#include "app/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace quorvane::numbers {

namespace {

/// Drops what `from_chars` does not take: leading white space and a plus sign.
std::string_view numberPart(std::string_view text) {
    const auto start = text.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string_view::npos) return {};
    text.remove_prefix(start);
    // "+5" loses its sign, but "+-5" keeps the plus and so fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> parse(std::string_view text) {
    text = numberPart(text);
    T value{};
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return std::nullopt;
    // `from_chars` accepts "inf" and "nan" for floating types, and neither may pass as a number.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

template <class T>
T nearest(std::string_view text) {
    text = numberPart(text);
    // `from_chars` leaves this untouched when it finds no number, so the 0 stands.
    T value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc::result_out_of_range)
        return value;
    // "-99999999999" as an int gives the lowest int.
    return text.starts_with('-') ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parse<std::int64_t>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parse<float>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parse<double>(text);
}

int toInt(std::string_view text) {
    return nearest<int>(text);
}

std::int64_t toInt64(std::string_view text) {
    return nearest<std::int64_t>(text);
}

}  // namespace quorvane::numbers
