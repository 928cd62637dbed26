#include "services/HouseAdAddress.h"

#include <fmt/core.h>

#include "app/LocaleManager.h"
#include "engine/data/Settings.h"

namespace quorvane {

std::string houseAdListUrl(std::string_view language) {
    return engine::Settings::getInstance().getAddress(
        "adServer", fmt::format("/ad/top/banner.php?os=android&pn=com.larkmoor.quorvane2&cat=1&l={}", language));
}

std::string houseAdListUrl() {
    switch (LocaleManager::getInstance().getLanguage()) {
        case kJapanese: return houseAdListUrl("ja");
        case kTraditionalChinese: return houseAdListUrl("tw");
        default: return houseAdListUrl("cn");
    }
}

}  // namespace quorvane
