/*
 * Creates banner handles from configured placements and passes show and hide calls to one handle
 * by id, or to all of them. The calls by id are forced and so change what the game wants, while
 * the calls for all leave that to `force`.
 */
#include "ads/AdConfig.h"
#include "ads/AdsManager.h"
#include "ads/FindById.h"
#include "ads/banners/AdsBanner.h"

namespace quorvane {

void AdsManager::createBannerAnyThink(int id, const std::string& name, const AdLayout& layout, bool flag) {
    // Without a placement for the name no handle is stored, and later calls with this id do
    // nothing.
    if (const auto placement = adConfig::kAnyThinkBanner.in(config, name))
        banners.push_back(std::make_unique<AdsBannerAnyThink>(id, *placement, layout, flag));
}

void AdsManager::createBannerIronSource(int id, const std::string& name, const AdLayout& layout) {
    if (const auto placement = adConfig::kIronSourceBanner.in(config, name))
        banners.push_back(std::make_unique<AdsBannerIronSource>(id, *placement, layout));
}

void AdsManager::showBanner(int id) {
    if (AdsBanner* handle = findById(banners, id)) handle->show(true);
}

void AdsManager::hideBanner(int id) {
    if (AdsBanner* handle = findById(banners, id)) handle->hide(true);
}

void AdsManager::showBanner(bool force) {
    for (const auto& handle : banners) handle->show(force);
}

void AdsManager::hideBanner(bool force) {
    for (const auto& handle : banners) handle->hide(force);
}

// Tablets get the strip, and the rectangle is left as it is. Elsewhere the rectangle replaces the
// strip.
void AdsManager::showLargestBanner() {
    if (CommonFunction::getInstance().isTablet()) return showBanner(banner::kStrip);
    hideBanner(banner::kStrip);
    showBanner(banner::kRectangle);
}

}  // namespace quorvane
