/*
 * Matches web addresses against the maker's domain and the ad hosts, read from the settings anew
 * on each call.
 */
#include "ads/web/TrustedHosts.h"

#include <algorithm>

#include "app/Game.h"
#include "engine/data/Settings.h"
#include "engine/net/Url.h"

namespace quorvane {

using namespace engine;

bool isMakerPage(std::string_view address) {
    return url::isWithin(address, Settings::getInstance().getString("makerDomain"));
}

bool isTrustedAdPage(std::string_view address) {
    const auto hosts = Game::split(Settings::getInstance().getString("webAdHosts"), ",");
    // The maker's domain counts even when the host list lacks it.
    return isMakerPage(address) ||
           std::ranges::any_of(hosts, [address](const std::string& host) { return url::isWithin(address, host); });
}

}  // namespace quorvane
