#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine::java {
class Object;
}

namespace quorvane {

/// Where an ad goes, in design points. It crosses the bridge as eight floats in this order.
struct AdLayout {
    float x, y, width, height;
    float screenWidth, screenHeight;
    float frameWidth, frameHeight;
};

/// The game's one bridge to the platform's class. An operation calls the method of the same name there. None fails:
/// when the class or the method is missing, a command does nothing and a query answers false, 0 or the empty text.
class CommonFunction {
public:
    static constexpr const char* kJavaClass = "com/larkmoor/gameengine/CommonFunction";

    // Receivers run on whichever thread the platform calls from. A null receiver drops its callback.
    using NamedReceiver = void (*)(const std::string& name, const std::string& value);
    using NetworkReceiver = void (*)(bool success, const std::string& url);
    using AdReceiver = void (*)();
    using NativeAdReceiver = void (*)(const std::string&, const std::string&, const std::string&, const std::string&,
                                      std::string);

    static CommonFunction& getInstance();
    /// Null while the platform's side is missing.
    std::shared_ptr<engine::java::Object> getJavaInstance();

    // Each stores its receivers, registers their natives and tells the platform's side whether that worked.
    void setCommonCallback(NamedReceiver receiver);
    void setNetworkCallback(NetworkReceiver receiver);
    void setAdsInterstitialCallback(AdReceiver ready, AdReceiver started, AdReceiver reward, AdReceiver closed,
                                    AdReceiver failed);
    void setAdsVideoCallback(AdReceiver ready, AdReceiver started, AdReceiver reward, AdReceiver closed,
                             AdReceiver failed);
    /// Only stores it: this platform has no native ads.
    void setAdsAdmobNativeCallback(NativeAdReceiver receiver) { nativeAdReceiver_ = receiver; }

    // The app session: the platform's side clears the flag while the game is away.
    void setAppSession(bool running);
    bool getAppSession();

    // The device and the edition.
    void openAppSettings() {}
    bool checkPermissionReadExternal();
    void grantPermissionReadExternal();
    bool checkExpansionFiles();
    void downloadExpansionFiles();
    std::string getPackageName();
    std::string getPackageVersion();
    std::string getOSVersion();
    std::string getModelName();
    int getMemorySize();
    std::string getIDFA() { return getADID(); }
    /// The advertising id.
    std::string getADID();
    /// Two upper-case letters of ISO 3166-1.
    std::string getCountryCode();
    std::int64_t getCurrentTime();
    bool isAppInstalled(const std::string& packageName);
    bool isTablet();
    bool isGoogleApiAvailable();
    bool isChinaRelease();
    /// The whole preference store as one JSON object of strings.
    std::string getSavedDataJsonString();

    void initLoadingIndicator();
    void showLoadingIndicator(const std::string& message);
    void hideLoadingIndicator();

    // Haptics, which this platform does not have.
    void initHapticFeedback() {}
    void createHapticFeedbackImpact(int /*style*/) {}
    void generateHapticFeedbackImpact() {}
    void destroyHapticFeedbackImpact() {}
    void createHapticFeedbackNotification() {}
    void generateHapticFeedbackNotification(int /*kind*/) {}
    void destroyHapticFeedbackNotification() {}
    void createHapticFeedbackSelection() {}
    void generateHapticFeedbackSelection() {}
    void destroyHapticFeedbackSelection() {}

    void initNetworkTools();
    /// Answered through the receiver of `setNetworkCallback`.
    void checkNetworkConnection(const std::string& url);

    // Local notifications. Without a platform's side they count as permitted and registered.
    bool checkNotificationPermission();
    void grantNotificationPermission() {}
    bool registerNotification();
    void unregisterNotification();
    void scheduleNotification(const std::string& id, const std::string& message, int delaySeconds, int badge,
                              bool repeats, int intervalSeconds);
    bool isNotificationScheduled(const std::string& id);
    std::string getScheduledNotifications();
    void cancelNotification(const std::string& id);
    void cancelAllNotifications();

    // Attribution and analytics. Tracking needs no permission on this platform.
    bool checkAppTrackingPermission() { return true; }
    void grantAppTrackingPermission(const std::function<void(bool)>& done) { done(true); }
    void setDeepLinkSource(const std::string& mediaSource);
    void setDeepLinkCampaign(const std::string& campaign);
    void logEvent(const std::string& name);
    void logAchieveLevelEvent(const std::string& level);

    // Sharing.
    void initGameShare();
    /// `image` is a shipped picture's name or a screenshot's path.
    void setGameShareInfo(const std::string& title, const std::string& message, const std::string& url,
                          const std::string& image);
    /// Answered through the named callback "GameShare".
    void showGameShare();
    void showGameShareMail(const std::string& address, const std::string& subject, const std::string& body);
    void showGameShareTwitter() {}
    void showGameShareFacebook() {}
    void showGameShareLine() {}
    void showGameShareInstagram() {}
    void showGameShareWeibo() {}

    // The platform's dialogs.
    void initUserConsent();
    void setUserConsent(bool given);
    /// Answered through the named callback "UserConsent".
    void showUserConsentDialog(const std::string& title, const std::string& message, const std::string& yes,
                               const std::string& no);
    /// Offers the page at `url`, and is answered through the named callback `tag`.
    void showAlert(const std::string& tag, const std::string& title, const std::string& message,
                   const std::string& cancel, const std::string& ok, const std::string& url);

    // The ad networks. What a `flag` means is the business of the platform's side.
    void initAdfurikun();
    void createAdfurikunInterstitial(const std::string& placement, bool flag);
    bool isAdfurikunInterstitialReady(const std::string& placement);
    void showAdfurikunInterstitial(const std::string& placement, bool flag);
    void createAdfurikunVideo(const std::string& placement);
    bool isAdfurikunVideoReady();
    void showAdfurikunVideo();
    void createAdfurikunNativeVideo(const std::string& placement, const AdLayout& layout);
    void showAdfurikunNativeVideo();
    void hideAdfurikunNativeVideo();

    void initAdGeneration();
    void createAdGenerationBanner(int id, const std::string& placement, const AdLayout& layout, bool flag);
    void showAdGenerationBanner(int id);
    void hideAdGenerationBanner(int id);

    void initAdmob();
    void showAdMobTestSuite(const std::string& appId);
    void createAdmobBanner(int id, const std::string& placement, const AdLayout& layout);
    void showAdmobBanner(int id);
    void hideAdmobBanner(int id);
    void createAdmobInterstitial(const std::string& placement, bool flag);
    bool isAdmobInterstitialReady(const std::string& placement);
    void showAdmobInterstitial(const std::string& placement, bool flag);
    void createAdmobVideo(const std::string& placement);
    bool isAdmobVideoReady();
    void showAdmobVideo();
    void createAdmobNative() {}

    void initAnyThink(const std::string& appId, const std::string& appKey);
    void createAnyThinkBanner(int id, const std::string& placement, const AdLayout& layout, bool flag);
    void showAnyThinkBanner(int id);
    void hideAnyThinkBanner(int id);
    void createAnyThinkInterstitial(const std::string& placement, bool flag);
    bool isAnyThinkInterstitialReady(const std::string& placement);
    void showAnyThinkInterstitial(const std::string& placement, bool flag);
    void createAnyThinkVideo(const std::string& placement);
    bool isAnyThinkVideoReady();
    void showAnyThinkVideo();

    void initAppLovin();
    void createAppLovinBanner(int id, const AdLayout& layout);
    void showAppLovinBanner(int id);
    void hideAppLovinBanner(int id);
    void createAppLovinInterstitial(bool flag);
    bool isAppLovinInterstitialReady();
    void showAppLovinInterstitial(bool flag);
    void createAppLovinVideo();
    bool isAppLovinVideoReady();
    void showAppLovinVideo();

    void initFluct();
    void createFluctInterstitial(const std::string& group, const std::string& unit, bool flag);
    bool isFluctInterstitialReady(const std::string& unit);
    void showFluctInterstitial(const std::string& unit, bool flag);
    void createFluctVideo(const std::string& group, const std::string& unit);
    bool isFluctVideoReady();
    void showFluctVideo();

    void initImobile(const std::string& publisher, const std::string& media);
    void createImobile(const std::string& spot, bool flag);
    bool isImobileReady(const std::string& spot);
    void showImobile(const std::string& spot, bool flag);

    void initIronSource(const std::string& appKey);
    void createIronSourceBanner(int id, const std::string& placement, const AdLayout& layout);
    void showIronSourceBanner(int id);
    void hideIronSourceBanner(int id);
    void createIronSourceInterstitial();
    bool isIronSourceInterstitialReady();
    void showIronSourceInterstitial(const std::string& placement, bool flag);
    void createIronSourceVideo();
    bool isIronSourceVideoReady();
    void showIronSourceVideo(const std::string& placement);

    void initMintegral(const std::string& appId, const std::string& appKey);
    void createMintegralBanner(int id, const std::string& unit, const std::string& placement, const AdLayout& layout);
    void showMintegralBanner(int id);
    void hideMintegralBanner(int id);
    void createMintegralInterstitial(const std::string& unit, const std::string& placement,
                                     const std::string& videoUnit, const std::string& videoPlacement, bool flag);
    bool isMintegralInterstitialReady();
    void showMintegralInterstitial(bool flag);
    void createMintegralVideo(const std::string& unit, const std::string& placement);
    bool isMintegralVideoReady();
    void showMintegralVideo();

    void initNend();
    void createNendInterstitial(const std::string& apiKey, const std::string& spot);
    void showNendInterstitial(bool flag);
    void createNendInterstitialVideo(const std::string& apiKey, const std::string& spot,
                                     const std::string& fallbackApiKey, const std::string& fallbackSpot, bool flag);
    bool isNendInterstitialVideoReady(const std::string& spot);
    void showNendInterstitialVideo(const std::string& spot, bool flag);
    void createNendFullBoard(const std::string& apiKey, const std::string& spot, bool flag);
    bool isNendFullBoardReady(const std::string& spot);
    void showNendFullBoard(const std::string& spot, bool flag);

    void initYomob(const std::string& appId);
    void createYomobBanner(int id, const std::string& placement, const AdLayout& layout);
    void showYomobBanner(int id);
    void hideYomobBanner(int id);
    void createYomobInterstitial(const std::string& placement, const std::string& videoPlacement, bool flag);
    bool isYomobInterstitialReady();
    void showYomobInterstitial(bool flag);
    void createYomobVideo(const std::string& placement);
    bool isYomobVideoReady();
    void showYomobVideo();
    void showYomobTestView();

private:
    struct AdReceivers {
        std::atomic<AdReceiver> ready, started, reward, closed, failed;
    };
    struct Natives;

    CommonFunction() = default;

    std::atomic<NamedReceiver> namedReceiver_;
    std::atomic<NetworkReceiver> networkReceiver_;
    std::atomic<NativeAdReceiver> nativeAdReceiver_;
    AdReceivers interstitialReceivers_, videoReceivers_;
};

}  // namespace quorvane
