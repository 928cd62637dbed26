/*
 * Picks the language when the singleton is first asked for, from the stored choice or else from
 * the device, and loads one JSON table that serves the lookups until `setLanguage` swaps it. Plain
 * texts, nested arrays and picture paths all come from that same `table_`. `kLanguages` ties the
 * codes to their files, and `indexOf` leads from a code to its row. Lookups by `getString` end in
 * the default or the key, while `findString` and the picture methods hand back nothing and report
 * nothing.
 */
#include "app/LocaleManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/DataManager.h"
#include "app/StoreKeys.h"
#include "bridge/CommonFunction.h"
#include "engine/base/Missing.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Picture.h"
#include "engine/scene/Application.h"
#include "engine/scene/Sprite.h"

namespace quorvane {

using namespace engine;

namespace {

// Must stay different from every `LanguageCode`, since a stored value equal to it counts as no
// choice.
constexpr int kFollowDevice = -1;

struct Language {
    LanguageCode code;
    const char* table;
};

/// In the order of their names in "TEXT_LANGUAGES".
constexpr Language kLanguages[] = {
    {kEnglish, "locale/localized_en.json"},
    {kJapanese, "locale/localized_ja.json"},
    {kTraditionalChinese, "locale/localized_zh.json"},
    {kSimplifiedChinese, "locale/localized_sh.json"},
};

/// English stands in for a language that we do not have.
int indexOf(int code) {
    // Codes are not positions: 10 gives row 1, and an unknown 7 gives row 0.
    const auto* found = std::ranges::find(kLanguages, code, &Language::code);
    return found == std::end(kLanguages) ? 0 : static_cast<int>(found - kLanguages);
}

LanguageCode deviceLanguage() {
    const DeviceLocale& locale = Application::getDeviceLocale();
    if (locale.language == "ja") return kJapanese;
    if (locale.language != "zh") return kEnglish;
    // Chinese without one of these countries, such as "TW" or an empty country, gets the
    // traditional script.
    for (const char* country : {"CN", "SG", "MY"}) {
        if (locale.country.find(country) != std::string::npos) return kSimplifiedChinese;
    }
    return kTraditionalChinese;
}

Json loadDocument(LanguageCode language) {
    const auto& files = FileUtils::getInstance();
    const char* path = kLanguages[indexOf(language)].table;
    // A table that is not there is replaced by the Japanese one, although an unknown code falls
    // back to English.
    return Json::parse(files.readText(files.exists(path) ? path : kLanguages[indexOf(kJapanese)].table));
}

std::optional<std::string> getStringFromArray(Json value, const std::vector<int>& indices) {
    // Each step replaces the value by its element, so {2, 0} reads element 0 of element 2. A
    // negative index is caught before the cast, which would turn it into a huge position.
    for (const int index : indices) value = index >= 0 ? value.at(static_cast<std::size_t>(index)) : Json();
    return value.asString();
}

std::string fallback(std::string_view key, std::string_view defaultText) {
    return std::string(defaultText.empty() ? key : defaultText);
}

}  // namespace

LocaleManager& LocaleManager::getInstance() {
    static LocaleManager instance;
    return instance;
}

LocaleManager::LocaleManager() {
    const int stored = DataManager::getInstance().loadData(keys::kLanguage, kFollowDevice);
    specified_ = stored != kFollowDevice;
    // The enum has int as its fixed base, so the cast is valid for any stored number; an unknown
    // one stays in `language_` as it is and loads the English table.
    language_ = specified_ ? static_cast<LanguageCode>(stored) : deviceLanguage();
    table_ = loadDocument(language_);
}

std::string LocaleManager::getString(std::string_view key, std::string_view defaultText) const {
    if (auto text = table_[key].asString()) return *std::move(text);
    missing::report("text", key);
    return fallback(key, defaultText);
}

std::string LocaleManager::getString(std::string_view key, const std::vector<int>& indices,
                                     std::string_view defaultText) const {
    const Json member = table_[key];
    // An absent key also goes this way, and is then reported even if there is a default.
    if (!member.isArray()) return getString(key, defaultText);
    if (auto text = getStringFromArray(member, indices)) return *std::move(text);
    // The indices 2 and 0 are reported as key[2][0].
    if (defaultText.empty()) missing::report("text", fmt::format("{}[{}]", key, fmt::join(indices, "][")));
    return fallback(key, defaultText);
}

std::string LocaleManager::getString(std::string_view key, std::initializer_list<int> indices,
                                     std::string_view defaultText) const {
    // The explicit vector selects the other overload; passing the list on unchanged would call
    // this one again without end.
    return getString(key, std::vector<int>(indices), defaultText);
}

std::optional<std::string> LocaleManager::findString(std::string_view key) const {
    return table_[key].asString();
}

int LocaleManager::getStringArraySize(std::string_view key) const {
    return static_cast<int>(table_[key].size());
}

bool LocaleManager::setLanguage(int code) {
    // An unknown code lands on row 0, whose code differs from it, and so is refused.
    const bool supported = kLanguages[indexOf(code)].code == code;
    // While the device decides, choosing the language already in use still goes through, so that
    // it gets stored.
    if (!supported || (specified_ && code == language_)) return false;
    language_ = static_cast<LanguageCode>(code);
    DataManager::getInstance().saveData(keys::kLanguage, code);
    table_ = loadDocument(language_);
    return true;
}

std::string LocaleManager::getLanguageString() const {
    // The array is ordered by row, so Japanese takes element 1, not 10.
    return getString("TEXT_LANGUAGES", {indexOf(language_)});
}

int LocaleManager::getRegion() const {
    // The country alone decides, so the region does not change with the chosen language.
    const std::string country = CommonFunction::getInstance().getCountryCode();
    if (country == "JP") return 1;
    return country == "CN" ? 2 : 0;
}

std::string LocaleManager::getRegionString() const {
    return getString("TEXT_REGIONS", {getRegion()});
}

Handle<Sprite> LocaleManager::getSprite(std::string_view key, bool fromSpriteFrame) const {
    const auto picture = getSpriteFrame(key, fromSpriteFrame);
    return picture ? Sprite::create(picture) : nullptr;
}

Handle<Picture> LocaleManager::getSpriteFrame(std::string_view key, bool /*fromSpriteFrame*/) const {
    const auto path = table_[key].asString();
    if (!path) return nullptr;
    auto picture = Picture::load(*path);
    return picture->empty() ? nullptr : picture;
}

std::string LocalizedString(std::string_view key, std::string_view defaultText) {
    return LocaleManager::getInstance().getString(key, defaultText);
}

}  // namespace quorvane
