#include "kit/widgets/Markup.h"

#include "engine/text/Utf8.h"

namespace quorvane {
namespace {

constexpr std::u32string_view kOpen = U"{tag=\"", kEndOfName = U"\"}", kClose = U"{/tag}";

/// Removes the first such mark, and tells where it stood.
std::optional<std::size_t> take(std::u32string& letters, std::u32string_view mark) {
    const std::size_t place = letters.find(mark);
    if (place == std::u32string::npos) return std::nullopt;
    letters.erase(place, mark.size());
    return place;
}

/// Removes what is left of a run's marks, once its opening mark has gone from `start`.
std::optional<TagRun> takeRun(std::u32string& letters, std::size_t start) {
    const auto endOfName = take(letters, kEndOfName);
    if (!endOfName || start > letters.size()) return std::nullopt;
    const std::u32string name = letters.substr(start, *endOfName >= start ? *endOfName - start : std::u32string::npos);
    letters.erase(start, name.size());
    const auto end = take(letters, kClose);
    if (!end) return std::nullopt;
    return TagRun{engine::utf8::encode(name), static_cast<int>(start), static_cast<int>(*end)};
}

}  // namespace

Markup Markup::parse(std::u32string letters) {
    Markup markup;
    while (const auto start = take(letters, kOpen)) {
        auto run = takeRun(letters, *start);
        if (!run) return markup;
        markup.runs.push_back(std::move(*run));
    }
    markup.text = std::move(letters);
    return markup;
}

}  // namespace quorvane
