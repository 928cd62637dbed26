/*
 * Turns text, numbers and dates into pieces or display strings, without touching any Game state.
 */
#include <fmt/chrono.h>

#include "app/Game.h"
#include "engine/base/Clock.h"

namespace quorvane {

// Empty pieces are kept: "a,,b" gives "a", "" and "b". An empty separator gives the whole text as
// one piece.
std::vector<std::string> Game::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (!separator.empty()) {
        const auto end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Game::getStringByComment(std::int64_t value) {
    constexpr std::size_t kGroup = 3;
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so an insertion never shifts a later one: -1234567 gets commas at 5,
    // then 2, giving -1,234,567.
    for (std::size_t head = text.size(); head > firstDigit + kGroup; head -= kGroup) text.insert(head - kGroup, 1, ',');
    return text;
}

std::string Game::getDateTxt(int days) {
    constexpr std::int64_t kSecondsPerDay = 86400;
    return fmt::format("{:%Y/%m/%d}", engine::wallclock::localTime(engine::wallclock::now() + days * kSecondsPerDay));
}

}  // namespace quorvane
