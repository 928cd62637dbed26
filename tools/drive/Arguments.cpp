/*
 * Takes a command line apart from the front. `rest_` is kept trimmed at both ends, so empty()
 * holds as soon as only blanks are left, and the next word starts at its first character. It is a
 * view into the caller's line, which must outlive the object.
 */
#include "drive/Arguments.h"

#include <fmt/core.h>

#include <charconv>
#include <utility>

namespace quorvane::drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view text) {
    // With nothing but blanks the first search finds nothing and the whole text is removed; the
    // second then gives npos + 1, which is 0, and so an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::optional<double> toNumber(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The whole word has to be a number: "12px" stops at the p and is refused.
    if (error != std::errc{} || end != word.end()) return std::nullopt;
    return value;
}

}  // namespace

Arguments::Arguments(std::string_view line) {
    // "wait 5 # pause" is cut to "wait 5", while "a#b" stays whole because no blank comes before
    // the sign.
    std::size_t comment = line.find('#');
    while (comment != line.npos && comment > 0 && kBlanks.find(line[comment - 1]) == kBlanks.npos)
        comment = line.find('#', comment + 1);
    rest_ = trimmed(line.substr(0, comment));
}

std::string_view Arguments::nextWord() const {
    return rest_.substr(0, rest_.find_first_of(kBlanks));
}

std::string Arguments::word() {
    if (empty()) throw CommandError("too few arguments");
    const std::string_view taken = nextWord();
    rest_ = trimmed(rest_.substr(taken.size()));
    return std::string(taken);
}

std::string Arguments::rest() {
    return std::string(std::exchange(rest_, {}));
}

double Arguments::number(double lowest, double highest) {
    const std::string text = word();
    const auto value = toNumber(text);
    // Written as a negated range, since from_chars also reads "nan", for which every comparison is
    // false.
    if (!value || !(*value >= lowest && *value <= highest))
        throw CommandError(fmt::format("expected a number from {} to {}, not {}", lowest, highest, text));
    return *value;
}

engine::Vec2 Arguments::point() {
    constexpr double farthest = 100'000;
    const double x = number(-farthest, farthest);
    return {x, number(-farthest, farthest)};
}

bool Arguments::startsWithNumber() const {
    return toNumber(nextWord()).has_value();
}

void Arguments::expectEnd() const {
    if (!empty()) throw CommandError(fmt::format("too many arguments: {}", rest_));
}

}  // namespace quorvane::drive
