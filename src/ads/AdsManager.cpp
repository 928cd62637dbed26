/*
 * Builds the single ad service and loads its configuration. The first call of getInstance advances
 * the stored launch count and hooks the receivers up to the platform bridge, so this happens once
 * per run.
 */
#include "ads/AdsManager.h"

#include "ads/AdRules.h"
#include "ads/banners/AdsBanner.h"
#include "ads/house/AdsCrossPromotion.h"
#include "ads/web/AdsWebView.h"
#include "app/DataManager.h"
#include "app/StoreKeys.h"
#include "bridge/CommonFunction.h"
#include "engine/files/FileUtils.h"

namespace quorvane {

using namespace engine;

AdsManager& AdsManager::getInstance() {
    static AdsManager instance;
    return instance;
}

AdsManager::AdsManager() {
    using enum AdNetwork;
    auto& bridge = CommonFunction::getInstance();
    interstitialRatios = {{adfurikun, 0}, {admob, 0}, {applovin, 0}, {imobile, 0}, {nend, 0}};
    bridge.setAdsInterstitialCallback(nullptr, nullptr, nullptr, nullptr, nullptr);
    videoRatios = {{adfurikun, 0}, {admob, 0}, {applovin, 0}};
    bridge.setAdsVideoCallback(nullptr, nullptr, nullptr, nullptr, nullptr);

    auto& data = DataManager::getInstance();
    // The default of -1 makes the first launch 0; a stored 6 goes back to 1.
    crossPromotionLaunchCount = nextCrossPromotionCount(data.loadData(keys::kCrossPromotionLaunches, -1));
    data.saveData(keys::kCrossPromotionLaunches, crossPromotionLaunchCount);

    // Comes last because the receivers reach this object through getInstance, and its state should
    // be set by then.
    bridge.setAdsInterstitialCallback(onAdsInterstitialReady, onAdsInterstitialStarted, onAdsInterstitialReward,
                                      onAdsInterstitialClosed, onAdsInterstitialFailed);
    bridge.setAdsVideoCallback(onAdsVideoReady, onAdsVideoStarted, onAdsVideoReward, onAdsVideoClosed,
                               onAdsVideoFailed);
}

// Defined here, where the classes behind the unique_ptr members are complete; the header only
// declares them.
AdsManager::~AdsManager() = default;

bool AdsManager::loadConfigFile(const std::string& path) {
    const Json root = Json::parse(FileUtils::getInstance().readText(path));
    if (!root.isObject()) return false;
    config = root["android"];
    // Drops the zeros from the constructor and any ratios fetched before.
    interstitialRatios.clear();
    videoRatios.clear();
    return true;
}

}  // namespace quorvane
