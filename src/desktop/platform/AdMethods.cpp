#include <fmt/core.h>

#include <functional>
#include <map>
#include <utility>

#include "desktop/platform/Methods.h"
#include "desktop/platform/StandInBanner.h"
#include "desktop/platform/StandInCard.h"
#include "engine/data/Settings.h"
#include "engine/scene/Director.h"

// No ad network serves a desktop. This plays the one that the game sets up, unless "standInAds" is off.
namespace quorvane::desktop {

using namespace engine;

namespace {

/// In the overlay, where the platform's dialogs are at 0. The game's save notice, at -2, takes the banner's place.
constexpr int kBannerZ = -3, kCardZ = -1;

bool standsIn() {
    return Settings::getInstance().getBool("standInAds");
}

/// The banners share the bottom of the screen, so only the tallest of those that the game wants is drawn.
class Banners {
public:
    void create(int id, const Rect& area) { slots_.try_emplace(id, Slot{area}); }

    void setWanted(int id, bool wanted) {
        const auto found = slots_.find(id);
        if (found != slots_.end() && std::exchange(found->second.wanted, wanted) != wanted) redraw();
    }

private:
    struct Slot {
        Rect area;
        bool wanted = false;
    };

    void redraw() {
        if (const auto plate = plate_.lock()) plate->removeFromParent();
        Rect tallest;
        for (const auto& [id, slot] : slots_)
            if (slot.wanted && slot.area.size.height > tallest.size.height) tallest = slot.area;
        if (tallest.size.height > 0)
            plate_ = Director::getInstance().overlay().add(createStandInBanner(tallest), kBannerZ);
    }

    std::map<int, Slot> slots_;
    std::weak_ptr<Node> plate_;
};

/// The interstitial or the rewarded video. There is always another, as soon as one has closed.
class FullScreenAd {
public:
    FullScreenAd(const MethodTable& table, const char* kind, const StandInCard::Content& card, bool rewards)
        : table_(table), kind_(kind), card_(card), rewards_(rewards) {}

    bool isReady() const { return ready_; }

    void load() {
        ready_ = standsIn();
        if (ready_) report("Ready");
    }

    void show() {
        if (!std::exchange(ready_, false)) return report("Failed");
        Director::getInstance().overlay().add(
            std::make_shared<StandInCard>(card_, std::bind_front(&FullScreenAd::close, this)), kCardZ);
        report("Started");
    }

private:
    void close(bool seenToTheEnd) {
        if (rewards_ && seenToTheEnd) report("Reward");
        report("Closed");
        load();
    }

    void report(std::string_view event) const { table_.callNative(fmt::format("onAds{}{}", kind_, event).c_str()); }

    const MethodTable& table_;
    const char* kind_;
    StandInCard::Content card_;
    bool rewards_;
    bool ready_ = false;
};

void addBannerMethods(MethodTable& table) {
    const auto banners = std::make_shared<Banners>();
    // The position is the middle of the banner's top edge.
    table.on("createAnyThinkBanner", [banners](int id, const std::string&, float x, float y, float width, float height,
                                               float, float, float, float, bool) {
        if (standsIn()) banners->create(id, {x - width / 2, y - height, width, height});
    });
    table.on("showAnyThinkBanner", [banners](int id) { banners->setWanted(id, true); });
    table.on("hideAnyThinkBanner", [banners](int id) { banners->setWanted(id, false); });
}

void addInterstitialMethods(MethodTable& table) {
    constexpr StandInCard::Content kCard{"TEXT_DESKTOP_AD_TITLE", "TEXT_DESKTOP_AD_MESSAGE", 3};
    const auto ad = std::make_shared<FullScreenAd>(table, "Interstitial", kCard, /*rewards=*/false);
    table.on("createAnyThinkInterstitial", [ad](const std::string&, bool) { ad->load(); });
    table.on("isAnyThinkInterstitialReady", [ad](const std::string&) { return ad->isReady(); });
    table.on("showAnyThinkInterstitial", [ad](const std::string&, bool) { ad->show(); });
}

void addVideoMethods(MethodTable& table) {
    constexpr StandInCard::Content kCard{"TEXT_DESKTOP_VIDEO_TITLE", "TEXT_DESKTOP_VIDEO_MESSAGE", 5};
    const auto ad = std::make_shared<FullScreenAd>(table, "Video", kCard, /*rewards=*/true);
    table.on("createAnyThinkVideo", [ad](const std::string&) { ad->load(); });
    table.on("isAnyThinkVideoReady", [ad] { return ad->isReady(); });
    table.on("showAnyThinkVideo", [ad] { ad->show(); });
}

}  // namespace

void addAdMethods(MethodTable& table) {
    addBannerMethods(table);
    addInterstitialMethods(table);
    addVideoMethods(table);
}

}  // namespace quorvane::desktop
