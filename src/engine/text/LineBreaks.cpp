#include "engine/text/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/base/Log.h"

namespace engine::linebreaks {
namespace {

using Breaker = std::unique_ptr<icu::BreakIterator>;

/// A tag is read as a language tag ("ja-JP") or else as a locale name ("ja_JP"), so that a region or an underscore
/// keeps the language's own rules. A tag that is neither gets the rules that all languages share.
icu::Locale localeOf(std::string_view tag) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale tagged = icu::Locale::forLanguageTag(tag, status);
    if (U_SUCCESS(status)) return tagged;
    const icu::Locale named = icu::Locale::createCanonical(std::string(tag).c_str());
    if (!named.isBogus() && *named.getLanguage() != '\0') return named;
    static std::set<std::string, std::less<>> told;
    if (told.emplace(tag).second)
        log::warning("\"{}\" names no language: its lines break by the rules that all languages share", tag);
    return icu::Locale::getRoot();
}

/// Japanese readers expect a line to end between phrases, never inside a word; other languages keep their own rules.
icu::Locale localeFor(std::string_view tag, Rules rules) {
    icu::Locale locale = localeOf(tag);
    UErrorCode status = U_ZERO_ERROR;
    if (rules == Rules::strict)
        locale.setKeywordValue("lb", "strict", status);
    else if (std::string_view(locale.getLanguage()) == "ja")
        locale.setKeywordValue("lw", "phrase", status);
    if (U_FAILURE(status))
        log::error("No {} line breaking for \"{}\": {}", rules == Rules::strict ? "strict" : "phrase", tag,
                   u_errorName(status));
    return locale;
}

Breaker makeBreaker(std::string_view tag, Rules rules) {
    UErrorCode status = U_ZERO_ERROR;
    Breaker breaker(icu::BreakIterator::createLineInstance(localeFor(tag, rules), status));
    if (U_FAILURE(status)) {
        log::error("No line breaking rules for \"{}\": {}", tag, u_errorName(status));
        breaker.reset();
    }
    return breaker;
}

/// Made on first use and kept: compiling the rules, and for Japanese loading its dictionary, costs far more than
/// breaking a text.
icu::BreakIterator* breakerFor(std::string_view tag, Rules rules) {
    static std::map<std::string, Breaker, std::less<>> breakers[2];
    auto& kept = breakers[static_cast<int>(rules)];
    auto found = kept.find(tag);
    if (found == kept.end()) found = kept.emplace(tag, makeBreaker(tag, rules)).first;
    return found->second.get();
}

/// How many UTF-16 units the letter takes; a code point that is no letter is read as one replacement character.
int32_t unitsOf(char32_t letter) {
    return letter > 0xffff && letter <= 0x10ffff ? 2 : 1;
}

}  // namespace

void prepare(std::string_view locale) {
    breakerFor(locale, Rules::usual);
}

std::vector<std::size_t> of(std::u32string_view text, std::string_view locale, Rules rules) {
    std::vector<std::size_t> breaks;
    if (text.empty()) return breaks;
    icu::BreakIterator* breaker = breakerFor(locale, rules);
    if (!breaker) return {text.size()};

    const icu::UnicodeString units =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    breaker->setText(units);
    std::size_t letter = 0;
    int32_t unit = 0;
    for (int32_t next = breaker->following(0); next != icu::BreakIterator::DONE; next = breaker->next()) {
        while (unit < next && letter < text.size()) unit += unitsOf(text[letter++]);
        breaks.push_back(letter);
    }
    // The text is not kept, and the iterator, which holds on to the string it is given, must not point into it once
    // it is gone.
    static const icu::UnicodeString nothing;
    breaker->setText(nothing);
    return breaks;
}

}  // namespace engine::linebreaks
