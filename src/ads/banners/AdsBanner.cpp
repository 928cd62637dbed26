/*
 * Forwards showing and hiding to the platform bridge through two member-function pointers. Each
 * subclass here hands its network's pair to the base constructor and then creates the banner under
 * the same id, which later calls use to name it.
 */
#include "ads/banners/AdsBanner.h"

namespace quorvane {

using Bridge = CommonFunction;

// After `show(true)`, a `hide(false)` followed by `show(false)` brings the banner back; after
// `hide(true)`, `show(false)` does nothing.
void AdsBanner::show(bool force) {
    if (force) visible_ = true;
    if (visible_ && show_) (Bridge::getInstance().*show_)(id_);
}

void AdsBanner::hide(bool force) {
    if (force) visible_ = false;
    // A handle built by the default constructor has no operations, so only its mark changes.
    if (hide_) (Bridge::getInstance().*hide_)(id_);
}

// Creation leaves `visible_` false, so the first `show` needs force.
AdsBannerAnyThink::AdsBannerAnyThink(int id, const std::string& placement, const AdLayout& layout, bool flag)
    : AdsBanner(id, &Bridge::showAnyThinkBanner, &Bridge::hideAnyThinkBanner) {
    Bridge::getInstance().createAnyThinkBanner(id, placement, layout, flag);
}

AdsBannerIronSource::AdsBannerIronSource(int id, const std::string& placement, const AdLayout& layout)
    : AdsBanner(id, &Bridge::showIronSourceBanner, &Bridge::hideIronSourceBanner) {
    Bridge::getInstance().createIronSourceBanner(id, placement, layout);
}

AdsBannerAdGeneration::AdsBannerAdGeneration(int id, const std::string& placement, const AdLayout& layout, bool flag)
    : AdsBanner(id, &Bridge::showAdGenerationBanner, &Bridge::hideAdGenerationBanner) {
    Bridge::getInstance().createAdGenerationBanner(id, placement, layout, flag);
}

AdsBannerAdmob::AdsBannerAdmob(int id, const std::string& placement, const AdLayout& layout)
    : AdsBanner(id, &Bridge::showAdmobBanner, &Bridge::hideAdmobBanner) {
    Bridge::getInstance().createAdmobBanner(id, placement, layout);
}

AdsBannerYomob::AdsBannerYomob(int id, const std::string& placement, const AdLayout& layout)
    : AdsBanner(id, &Bridge::showYomobBanner, &Bridge::hideYomobBanner) {
    Bridge::getInstance().createYomobBanner(id, placement, layout);
}

}  // namespace quorvane
