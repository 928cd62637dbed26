#pragma once

namespace quorvane {

/// Told on the main thread what becomes of an interstitial.
class AdsInterstitialListener {
public:
    virtual void onAdsInterstitialReady() = 0;
    virtual void onAdsInterstitialStarted() = 0;
    virtual void onAdsInterstitialReward() = 0;
    virtual void onAdsInterstitialClosed() = 0;
    virtual void onAdsInterstitialFailed() = 0;

protected:
    ~AdsInterstitialListener() = default;
};

/// Told on the main thread what becomes of a rewarded video.
class AdsVideoListener {
public:
    virtual void onAdsVideoReady() = 0;
    virtual void onAdsVideoStarted() = 0;
    virtual void onAdsVideoReward() = 0;
    virtual void onAdsVideoClosed() = 0;
    virtual void onAdsVideoFailed() = 0;

protected:
    ~AdsVideoListener() = default;
};

}  // namespace quorvane
