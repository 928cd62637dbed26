#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

/// Where a line of text may end, by the rules of its language. Main thread.
namespace engine::linebreaks {

/// How freely lines may break.
enum class Rules {
    /// What a reader of the language expects: Japanese between phrases, Chinese between letters, English between
    /// words, and never before closing punctuation nor after opening punctuation.
    usual,
    /// More places inside a Japanese phrase, but none before a small kana or a prolonged sound mark: for a phrase
    /// too long for a line of its own.
    strict,
};

/// The places in code points after which a line may end, in order; the last is the end of the text, unless it is
/// empty. `locale` is a language tag such as "ja", "zh-Hant", "zh-Hans" or "en"; an empty or unknown one gets the
/// rules that all languages share. The rules of each locale are compiled once.
std::vector<std::size_t> of(std::u32string_view text, std::string_view locale, Rules rules = Rules::usual);
/// Compiles the usual rules of a locale ahead of their first use, which for Japanese takes a couple of milliseconds.
void prepare(std::string_view locale);

}  // namespace engine::linebreaks
