#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Fwd.h"
#include "engine/data/Json.h"

namespace quorvane {

/// These numbers are stored. Any other reads as English.
enum LanguageCode : int { kEnglish = 0, kTraditionalChinese = 1, kSimplifiedChinese = 2, kJapanese = 10 };

/// Decides the language and serves every text from that language's table under locale/.
class LocaleManager {
public:
    static LocaleManager& getInstance();

    /// A text that the table lacks is reported missing, and gives the default, or else the key.
    std::string getString(std::string_view key, std::string_view defaultText = {}) const;
    /// An element of nested arrays, outermost index first. A plain text answers to any indices.
    /// With a default, an index out of range is no cause for a report.
    std::string getString(std::string_view key, const std::vector<int>& indices,
                          std::string_view defaultText = {}) const;
    /// Keeps `getString(key, {0})` from being read as a null default.
    std::string getString(std::string_view key, std::initializer_list<int> indices,
                          std::string_view defaultText = {}) const;
    int getStringArraySize(std::string_view key) const;
    /// The plain text under the key, or none without a report: for words that have others to stand in for them.
    std::optional<std::string> findString(std::string_view key) const;

    LanguageCode getLanguage() const { return language_; }
    /// Stores the choice and loads its table; false when it is unsupported or was the stored choice already.
    /// `Game::applyLanguage` makes the fonts and pictures follow.
    bool setLanguage(int code);
    /// Whether the language was a stored choice at start, and not the device's.
    bool isSpecified() const { return specified_; }
    std::string getLanguageString() const;

    /// 1 in Japan, 2 in China, otherwise 0.
    int getRegion() const;
    std::string getRegionString() const;

    /// The picture that the table names under the key; null without the key or the picture.
    /// The engine finds a sheet's frames and files alike by name, so `fromSpriteFrame` makes no difference.
    engine::Handle<engine::Sprite> getSprite(std::string_view key, bool fromSpriteFrame = false) const;
    engine::Handle<engine::Picture> getSpriteFrame(std::string_view key, bool fromSpriteFrame = false) const;

private:
    LocaleManager();

    bool specified_ = false;
    LanguageCode language_ = kEnglish;
    engine::Json table_;
};

std::string LocalizedString(std::string_view key, std::string_view defaultText = {});

}  // namespace quorvane
