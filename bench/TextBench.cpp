/*
 * Measures how long it takes to lay out the texts of a language's table in the widths and font
 * sizes of the game's boxes. The table is read and decoded before timing starts, so a round covers
 * only fetching the fonts and building the layouts. The same function is registered once for each
 * table, with the locale and the font that go with it.
 */
#include <benchmark/benchmark.h>

#include "app/Fonts.h"
#include "engine/data/Json.h"
#include "engine/files/FileUtils.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "support/Stage.h"

namespace {

using namespace engine;

/// The boxes that the game wraps its longer texts in: the name of an achievement, a dialog's message, the shop's
/// message and a boss's description.
struct Box {
    float width, fontSize;
};
constexpr Box kBoxes[] = {{266, 22}, {500, 24}, {420, 20}, {500, 16}};

// Walks the tree depth first. Only values are gathered: the key of a member is passed over,
// however deep it lies.
void collectTexts(const Json& value, std::vector<std::u32string>& texts) {
    if (const auto text = value.asString()) texts.push_back(utf8::decode(*text));
    for (const Json& element : value.elements()) collectTexts(element, texts);
    for (const auto& [key, member] : value.members()) collectTexts(member, texts);
}

std::vector<std::u32string> textsOf(const std::string& table) {
    std::vector<std::u32string> texts;
    collectTexts(Json::parse(FileUtils::getInstance().readText("locale/localized_" + table + ".json")), texts);
    return texts;
}

/// Every text of a language's table, set in each of the boxes.
void layOutEveryText(benchmark::State& state, const char* table, const char* locale, const char* font) {
    const test::Stage stage;
    const std::vector<std::u32string> texts = textsOf(table);
    int lines = 0;
    for ([[maybe_unused]] auto round : state) {
        // Starts again each round, so the counter reports the lines of a single round and does not
        // grow with the number of iterations.
        lines = 0;
        for (const Box& box : kBoxes) {
            Font& lettering = Fonts::getInstance().get(font, box.fontSize);
            for (const auto& text : texts) {
                const TextLayout layout = TextLayout::of(text, lettering, {.box = {box.width, 0}, .locale = locale});
                lines += static_cast<int>(layout.textLines.size());
                // Keeps the compiler from dropping a layout whose letters nobody reads.
                benchmark::DoNotOptimize(layout.letters.data());
            }
        }
    }
    // Counts layouts per round: a table of 300 texts in four boxes gives 1200.
    state.counters["texts"] = static_cast<double>(texts.size() * std::size(kBoxes));
    state.counters["lines"] = lines;
}
BENCHMARK_CAPTURE(layOutEveryText, ja, "ja", "ja", quorvane::fonts::kJapanese)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutEveryText, zh, "zh", "zh-Hant", quorvane::fonts::kGothic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutEveryText, sh, "sh", "zh-Hans", quorvane::fonts::kGothic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutEveryText, en, "en", "en", quorvane::fonts::kGothic)->Unit(benchmark::kMillisecond);

}  // namespace
