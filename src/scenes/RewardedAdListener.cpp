#include "scenes/RewardedAdListener.h"

#include "ads/AdsManager.h"
#include "app/AudioManager.h"
#include "scenes/StageMusic.h"

namespace quorvane {

void RewardedAdListener::playRewardedAd() {
    AdsManager& ads = AdsManager::getInstance();
    if (ads.isVideoReady()) {
        ads.setAdsVideoListener(this);
        ads.showVideoAnyThink();
    } else {
        ads.setAdsInterstitialListener(this);
        ads.showInterstitial();
    }
}

void RewardedAdListener::onAdsVideoStarted() {
    AudioManager::getInstance().pauseAll();
    AudioManager::getInstance().setMuted(true);
}

void RewardedAdListener::onAdsInterstitialClosed() {
    onAdsVideoReward();
    onAdsVideoClosed();
}

void RewardedAdListener::endAd() {
    AdsManager::getInstance().clearListeners();
    AudioManager& audio = AudioManager::getInstance();
    audio.setMuted(false);
    playStageMusic();
    audio.resumeAll();
}

}  // namespace quorvane
