#pragma once

#include <string>

#include "ads/AdsListeners.h"

namespace quorvane {

/// What the coin video and the crystal video share. An interstitial stands in for a missing video, so its events lead
/// into the video's, and it earns the reward by closing.
class RewardedAdListener : public AdsVideoListener, public AdsInterstitialListener {
public:
    void onAdsVideoReady() override {}
    /// Silences the game, leaving the player's own switch alone.
    void onAdsVideoStarted() override;
    void onAdsVideoFailed() override { onAdsVideoClosed(); }

    void onAdsInterstitialReady() override { onAdsVideoReady(); }
    void onAdsInterstitialStarted() override { onAdsVideoStarted(); }
    void onAdsInterstitialReward() override {}
    void onAdsInterstitialClosed() override;
    void onAdsInterstitialFailed() override { onAdsVideoFailed(); }

protected:
    ~RewardedAdListener() = default;

    /// Shows a video, or an interstitial when none is ready, and listens to it.
    void playRewardedAd();
    /// Tells the attribution service of one video watched.
    static void logWatched(const std::string& event);
    /// The first step of `onAdsVideoClosed`: stops listening, and brings back the sound as the player set it, with the
    /// music of whatever screen the ad ended on: the casino, the kill screen, an ending or the battle.
    void endAd();
};

}  // namespace quorvane
