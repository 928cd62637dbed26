#include <algorithm>

#include "app/Fonts.h"
#include "app/Game.h"
#include "app/LocaleManager.h"
#include "engine/files/FileUtils.h"
#include "engine/text/Fonts.h"
#include "engine/text/Label.h"

namespace quorvane {

namespace {

struct Lettering {
    LanguageCode language;
    const char* prefix;
    /// Searched first, so that lettered pictures asked for without the prefix are in the language too.
    const char* searchPath;
    const char* script;
    /// Decides where the lines of texts may break.
    const char* locale;
    const char* font;
    const char* boldFont;
};

// The pictures without a language folder are the Japanese ones. The first row also serves unknown languages.
constexpr Lettering kLetterings[] = {
    {kEnglish, "", "artworks/en", "", "en", fonts::kGothic, fonts::kGothicBold},
    {kTraditionalChinese, "zh/", "artworks/zh", "zh-Hant", "zh-Hant", fonts::kGothic, fonts::kGothicBold},
    {kSimplifiedChinese, "sh/", "artworks/sh", "zh-Hans", "zh-Hans", fonts::kGothic, fonts::kGothicBold},
    {kJapanese, "", "", "", "ja", fonts::kJapanese, fonts::kJapaneseBold},
};

const Lettering& letteringOf(LanguageCode language) {
    const auto* found = std::ranges::find(kLetterings, language, &Lettering::language);
    return found != std::end(kLetterings) ? *found : kLetterings[0];
}

}  // namespace

void Game::applyLanguage() {
    const Lettering& lettering = letteringOf(LocaleManager::getInstance().getLanguage());
    languageDir = lettering.prefix;
    labelFont = statFont = lettering.font;
    boldFont = lettering.boldFont;
    gothicFont = fonts::kGothic;
    engine::Fonts::getInstance().setScript(lettering.script);
    engine::Label::setDefaultLocale(lettering.locale);

    // Touching the search paths makes every cache look its pictures up again.
    if (languagePath_ == lettering.searchPath) return;
    auto& files = engine::FileUtils::getInstance();
    if (!languagePath_.empty()) files.removeSearchPath(languagePath_);
    languagePath_ = lettering.searchPath;
    if (!languagePath_.empty()) files.addSearchPath(languagePath_, true);
}

std::string localised(std::string_view path) {
    return Game::getInstance().languageDir + std::string(path);
}

}  // namespace quorvane
