/*
 * Plays a rewarded ad and keeps the game silent until it ends. The object registers as listener
 * before the ad is shown, and the shared ending step undoes both the registration and the silence.
 */
#include "scenes/RewardedAdListener.h"

#include "ads/AdsManager.h"
#include "app/AudioManager.h"
#include "engine/plugins/Attribution.h"

namespace quorvane {

using namespace engine;

void RewardedAdListener::onAdsVideoStarted() {
    AudioManager::getInstance().pauseAll();
    // The mute holds even if a return to the foreground resumes the audio during the ad.
    AudioManager::getInstance().setMuted(true);
}

void RewardedAdListener::onAdsInterstitialClosed() {
    // The reward goes first, because closing begins by dropping the listeners.
    onAdsVideoReward();
    onAdsVideoClosed();
}

void RewardedAdListener::playRewardedAd() {
    auto& ads = AdsManager::getInstance();
    if (ads.isVideoReady()) {
        ads.setAdsVideoListener(this);
        ads.showVideoAnyThink();
    } else {
        ads.setAdsInterstitialListener(this);
        ads.showInterstitial();
    }
}

void RewardedAdListener::logWatched(const std::string& event) {
    Attribution::getInstance().logEvent(event, {{Attribution::kQuantity, "1"}});
}

void RewardedAdListener::endAd() {
    AdsManager::getInstance().clearListeners();
    AudioManager::getInstance().setMuted(false);
    AudioManager::getInstance().resumeAll();
}

}  // namespace quorvane
