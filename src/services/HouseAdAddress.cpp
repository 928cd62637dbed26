/*
 * Builds the address of the house ad list for a language, and uses it to request the
 * cross-promotion ad once.
 */
#include "services/HouseAdAddress.h"

#include <fmt/core.h>

#include <utility>

#include "ads/AdsManager.h"
#include "app/Game.h"
#include "app/LocaleManager.h"
#include "engine/data/Settings.h"

namespace quorvane {

std::string houseAdListUrl(std::string_view language) {
    return engine::Settings::getInstance().getAddress(
        "adServer", fmt::format("/ad/top/banner.php?os=android&pn=com.larkmoor.quorvane2&cat=1&l={}", language));
}

// Every language but Japanese and Traditional Chinese gets the "cn" list, English included.
std::string houseAdListUrl() {
    switch (LocaleManager::getInstance().getLanguage()) {
        case kJapanese: return houseAdListUrl("ja");
        case kTraditionalChinese: return houseAdListUrl("tw");
        default: return houseAdListUrl("cn");
    }
}

void Game::loadCrossPromotion() {
    if (std::exchange(crossPromotionRequested, true)) return;
    const int language = LocaleManager::getInstance().getLanguage();
    // For other languages "en" is named outright, since the overload without an argument would
    // answer with "cn".
    const bool translated = language == kJapanese || language == kTraditionalChinese || language == kSimplifiedChinese;
    AdsManager::getInstance().createCrossPromotionAd(translated ? houseAdListUrl() : houseAdListUrl("en"));
}

}  // namespace quorvane
