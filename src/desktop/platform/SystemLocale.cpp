/*
 * Derives the player's language and country from the locale name in the environment. Both
 * functions cut that name at its underscore and check the letters of their part; what does not fit
 * gives "en" for the language and nothing for the country.
 */
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "desktop/platform/DesktopPlatform.h"

namespace quorvane::desktop {
namespace {

/// "ja_JP" of "ja_JP.UTF-8", from the variables that choose the language of messages, strongest first.
std::string_view localeName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, so the next one is tried.
        if (!value || !*value) continue;
        const std::string_view name = value;
        return name.substr(0, name.find_first_of(".@"));
    }
    return {};
}

bool consistsOf(std::string_view text, char first, char last) {
    return !text.empty() && std::ranges::all_of(text, [=](char letter) { return letter >= first && letter <= last; });
}

}  // namespace

std::string systemLanguage() {
    const std::string_view name = localeName();
    const std::string_view language = name.substr(0, name.find('_'));
    // "C" and "POSIX" hold capitals, so they give "en".
    return std::string(consistsOf(language, 'a', 'z') ? language : "en");
}

std::string systemCountry() {
    const std::string_view name = localeName();
    const std::size_t separator = name.find('_');
    if (separator == std::string_view::npos) return {};
    const std::string_view country = name.substr(separator + 1);
    // A region in digits, as in "es_419", gives an empty country.
    return std::string(country.size() == 2 && consistsOf(country, 'A', 'Z') ? country : "");
}

}  // namespace quorvane::desktop
