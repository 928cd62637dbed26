#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsListeners.h"
#include "engine/Fwd.h"
#include "engine/data/Json.h"

namespace engine {
class WebView;
struct HttpResponse;
}  // namespace engine

namespace quorvane {

class AdsBanner;
class AdsCrossPromotion;
class AdsWebView;
struct AdLayout;

enum class AdNetwork { adfurikun = 0, admob = 2, applovin = 3, imobile = 4, nend = 6 };

/// The ids of the two banners.
namespace banner {
inline constexpr int kStrip = 0;
inline constexpr int kRectangle = 1;
}  // namespace banner

/// The id of the main scene's web-view slot.
inline constexpr int kMainWebViewSlot = 0;

/// The game's one ad service. Main thread, except the ten receivers. A `name` picks an entry of the configuration:
/// where it has none, a readiness test answers false and any other operation does nothing.
class AdsManager {
public:
    static AdsManager& getInstance();
    ~AdsManager();

    /// Replaces the configuration; false, with nothing changed, when the file is not a JSON object.
    bool loadConfigFile(const std::string& path);
    void update(float /*dt*/, const engine::Node& /*scene*/) {}

    /// The application goes to the background, and comes back.
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }
    /// An interstitial or a video is on the screen.
    bool isInterrupting() const { return interstitialShowing || videoShowing; }

    void setHasDialogAds(bool allowed) { hasDialogAds = allowed; }
    bool getHasDialogAds() const { return hasDialogAds; }

    // Events. A listener is borrowed, and is told in a later frame if an ad of its kind is ready already.

    void setAdsInterstitialListener(AdsInterstitialListener* listener);
    void setAdsVideoListener(AdsVideoListener* listener);
    void clearListeners();

    static void onAdsInterstitialReady();
    static void onAdsInterstitialStarted();
    static void onAdsInterstitialReward();
    static void onAdsInterstitialClosed();
    static void onAdsInterstitialFailed();
    static void onAdsVideoReady();
    static void onAdsVideoStarted();
    static void onAdsVideoReward();
    static void onAdsVideoClosed();
    static void onAdsVideoFailed();

    // Interstitials and rewarded videos. One of each kind shows at a time, unless it is forced.

    /// Whether any network has one. Asks the platform afresh.
    bool isInterstitialReady() const;
    bool isVideoReady() const;
    /// With none ready nothing happens, and the listener hears nothing.
    void showInterstitial(bool = false, bool = false);
    /// From the network that serves the device's language.
    void showVideo();

    void initAnyThink();
    void createInterstitialAnyThink(const std::string& name, bool flag);
    bool isInterstitialAnyThinkReady(const std::string& name) const;
    void showInterstitialAnyThink(const std::string& name, bool force);
    void createVideoAnyThink(const std::string& name);
    bool isVideoAnyThinkReady() const;
    void showVideoAnyThink();

    void initAdfurikun();
    void createInterstitialAdfurikun(const std::string& name, bool flag);
    bool isInterstitialAdfurikunReady(const std::string& name) const;
    void showInterstitialAdfurikun(const std::string& name, bool force);
    void createVideoAdfurikun(const std::string& name);
    bool isVideoAdfurikunReady() const;
    void showVideoAdfurikun();
    void createVideoAdfurikunNative(const std::string& name, const AdLayout& layout);
    void showVideoAdfurikunNative();
    void hideVideoAdfurikunNative();

    void initIronSource();
    void createInterstitialIronSource();
    bool isInterstitialIronSourceReady() const;
    void showInterstitialIronSource(const std::string& placement, bool force);
    void createVideoIronSource();
    bool isVideoIronSourceReady() const;
    void showVideoIronSource(const std::string& placement);

    void initNend();
    void createInterstitialNend(const std::string& name);
    void showInterstitialNend(bool force);
    /// Falls back on the entry "fullboard", whatever the second name.
    void createInterstitialVideoNend(const std::string& name, const std::string& second, bool flag);
    bool isInterstitialVideoNendReady(const std::string& name) const;
    void showInterstitialVideoNend(const std::string& name, bool force);
    void createFullBoardNend(const std::string& name, bool flag);
    bool isFullBoardNendReady(const std::string& name) const;
    void showFullBoardNend(const std::string& name, bool force);

    // Banners. An id means the first banner that has it.

    void createBannerAnyThink(int id, const std::string& name, const AdLayout& layout, bool flag);
    void createBannerIronSource(int id, const std::string& name, const AdLayout& layout);
    void showBanner(int id);
    void hideBanner(int id);
    /// Every banner. Hiding without force is for the time being: showing without force brings back those.
    void showBanner(bool force);
    void hideBanner(bool force);
    /// For a screen with room to spare: the rectangle in place of the strip, except on a tablet.
    void showLargestBanner();

    // House ads: the maker's other games.

    /// Fetches the list and then its pictures. An empty address asks for nothing.
    void getHomeAdImg(const std::string& url);
    void onHomeAdHttpRequestCompleted(const engine::HttpResponse& response);
    void loadImage(const std::string& url, const std::string& link);
    void onRequestImgCompleted(const engine::HttpResponse& response, const std::string& link);

    void initCrossPromotionAd();
    /// Once a launch, and only where the posting service allows ads in dialogs.
    void createCrossPromotionAd(const std::string& url);
    void onCrossPromotionAdsHttpRequestCompleted(const engine::HttpResponse& response);
    void showCrossPromotionAd() {}
    void hideCrossPromotionAd() {}

    // Web pages.

    void createWebViewAds(int id, const std::string& url, engine::Size size, engine::Vec2 position);
    void showWebViewAds(engine::Node* parent, engine::Vec2 position, bool force);
    void showWebViewAds(int id, engine::Node* parent, engine::Vec2 position, bool force);
    void hideWebViewAds(bool force);
    void hideWebViewAds(int id);
    bool isWebViewAdsVisible(int id) const;

    void initWebViewIcon();
    void showWebViewIcon(engine::Node& parent, engine::Vec2 position);
    void hideWebViewIcon();

    void initMoreApp();
    void showMoreApp(engine::Node& parent);
    void hideMoreApp();

    // Tuning from the maker's server.

    void setInterstitialRatio(const std::string& url);
    void onInterstitialRatioHttpRequestCompleted(const engine::HttpResponse& response);
    void setVideoRatio(const std::string& url);
    void onVideoRatioHttpRequestCompleted(const engine::HttpResponse& response);
    void setVideoAdfurikunNativeReloadTime(const std::string& url);
    void onVideoAdfurikunNativeReloadTimeHttpRequestCompleted(const engine::HttpResponse& response);

    /// When the last crystal video and the last coin video were watched, in seconds of the wall clock.
    std::int64_t lastMovieTime = 0;
    std::int64_t lastClickTime = 0;

    /// In order of arrival; a picture and its link have the same index.
    std::vector<engine::Handle<engine::Picture>> homeAdImages;
    std::vector<std::string> homeAdUrls;

    /// Set when an ad is asked for, cleared when the platform reports it closed or failed.
    std::atomic<bool> interstitialShowing = false;
    std::atomic<bool> videoShowing = false;
    /// Set whenever an interstitial starts. Whoever waits for that clears it first.
    std::atomic<bool> interstitialStarted = false;

    std::map<AdNetwork, int> interstitialRatios;
    std::map<AdNetwork, int> videoRatios;
    bool interstitialRatioLoaded = false;
    bool videoRatioLoaded = false;
    /// In seconds.
    float nativeVideoReloadTime = 60;

    engine::Handle<engine::WebView> moreAppView;
    engine::Handle<engine::WebView> webViewIcon;
    bool webViewIconVisible = false;

    /// Picks the promoted game; 0 on the first launch, and once this launch has had its promotion.
    int crossPromotionLaunchCount = 0;

private:
    AdsManager();

    /// Each raises its showing flag, or answers false when the ad must not be shown.
    bool beginInterstitial(bool force);
    bool beginVideo();

    static void post(void (AdsInterstitialListener::*event)());
    static void post(void (AdsVideoListener::*event)());

    bool paused = false;
    bool hasDialogAds = false;
    engine::Json config;
    AdsInterstitialListener* interstitialListener = nullptr;
    AdsVideoListener* videoListener = nullptr;
    std::vector<std::unique_ptr<AdsBanner>> banners;
    std::vector<std::unique_ptr<AdsWebView>> webViewAds;
    std::unique_ptr<AdsCrossPromotion> crossPromotion;
};

}  // namespace quorvane
