#include "desktop/StartUpFailure.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

#include "app/LocaleManager.h"
#include "app/TextFormat.h"
#include "desktop/Host.h"
#include "engine/scene/Application.h"
#include "engine/store/Preferences.h"

namespace quorvane::desktop {

namespace {

constexpr const char* kEnglishTitle = "Quorvane cannot start";

/// The text of each named failure and cause; a cause's text is put into its failure's.
struct Wording {
    std::string_view name;
    const char* key;
};

constexpr Wording kFailures[] = {
    {"settingsAbsent", "TEXT_DESKTOP_START_SETTINGS_ABSENT"},
    {"settingsBroken", "TEXT_DESKTOP_START_SETTINGS_BROKEN"},
    {"dataDirectory", "TEXT_DESKTOP_START_DATA_DIRECTORY"},
};

constexpr Wording kCauses[] = {
    {"notJson", "TEXT_DESKTOP_START_NOT_JSON"},
    {"notObject", "TEXT_DESKTOP_START_NOT_OBJECT"},
    {"notSwitch", "TEXT_DESKTOP_START_NOT_SWITCH"},
    {"notText", "TEXT_DESKTOP_START_NOT_TEXT"},
    {"noPermission", "TEXT_DESKTOP_START_NO_PERMISSION"},
    {"noSpace", "TEXT_DESKTOP_START_NO_SPACE"},
    {"taken", "TEXT_DESKTOP_START_TAKEN"},
};

const char* localeOf(LanguageCode language) {
    switch (language) {
        case kJapanese: return "ja";
        case kTraditionalChinese: return "zh-Hant";
        case kSimplifiedChinese: return "zh-Hans";
        default: return "en";
    }
}

std::optional<std::string> wordsFor(std::span<const Wording> wordings, std::string_view name) {
    const auto found = std::ranges::find(wordings, name, &Wording::name);
    if (found == wordings.end()) return std::nullopt;
    return LocaleManager::getInstance().findString(found->key);
}

/// The reason in the player's language; none when a part of it has no words there.
std::optional<std::string> reasonOf(const engine::Outcome::Parts& parts) {
    const auto pattern = wordsFor(kFailures, parts.failure);
    if (!pattern) return std::nullopt;
    std::string cause = parts.detail;
    if (!parts.cause.empty()) {
        const auto causePattern = wordsFor(kCauses, parts.cause);
        if (!causePattern) return std::nullopt;
        cause = formatText(*causePattern, parts.detail);
    }
    return formatText(*pattern, parts.subject, cause);
}

/// The language as the game would choose it now, from what the data directory holds if it can be read.
LanguageCode playersLanguage(const Options& options) {
    engine::Application::setDeviceLocale({options.platform.language, options.platform.country});
    if (const std::string data = dataDirectoryOf(options); !data.empty()) engine::Preferences::getInstance().peek(data);
    return LocaleManager::getInstance().getLanguage();
}

}  // namespace

BoxWords startUpFailureWords(const engine::Outcome& outcome, const Options& options) {
    const LanguageCode language = playersLanguage(options);
    const auto& texts = LocaleManager::getInstance();
    const auto title = texts.findString("TEXT_DESKTOP_CANNOT_START");
    const auto button = texts.findString("TEXT_OK");
    if (!title || !button) return {kEnglishTitle, outcome.error, "OK", "en"};
    // A reason that has no words of its own is still better told in English than not at all.
    return {*title, reasonOf(outcome.parts).value_or(outcome.error), *button, localeOf(language)};
}

}  // namespace quorvane::desktop
