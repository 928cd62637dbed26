/*
 * Carries ad events from the platform to the game. A receiver updates the shared flags and the
 * sound at once, on the thread that calls it, then posts the event to the scheduler, which hands
 * it to the listener later.
 */
#include "ads/AdsManager.h"
#include "app/AudioManager.h"
#include "engine/base/Scheduler.h"

namespace quorvane {

using namespace engine;

// An ad that became ready before anyone listened would otherwise go unnoticed. The receiver only
// posts, so the listener is not called from inside this method.
void AdsManager::setAdsInterstitialListener(AdsInterstitialListener* listener) {
    interstitialListener = listener;
    if (listener && isInterstitialReady()) onAdsInterstitialReady();
}

void AdsManager::setAdsVideoListener(AdsVideoListener* listener) {
    videoListener = listener;
    if (listener && isVideoReady()) onAdsVideoReady();
}

void AdsManager::clearListeners() {
    interstitialListener = nullptr;
    videoListener = nullptr;
}

// An event goes to whoever listens when it reaches the main thread.

void AdsManager::post(void (AdsInterstitialListener::*event)()) {
    // Captures the event but not the listener, which is looked up when the task runs. One that was
    // cleared meanwhile is therefore not called, and one that replaced it gets the event.
    Scheduler::getInstance().post([event] {
        if (auto* listener = getInstance().interstitialListener) (listener->*event)();
    });
}

void AdsManager::post(void (AdsVideoListener::*event)()) {
    Scheduler::getInstance().post([event] {
        if (auto* listener = getInstance().videoListener) (listener->*event)();
    });
}

void AdsManager::onAdsInterstitialReady() {
    post(&AdsInterstitialListener::onAdsInterstitialReady);
}

void AdsManager::onAdsInterstitialStarted() {
    // Set before the post, so whoever polls the flag can see the start before the listener is
    // told.
    getInstance().interstitialStarted = true;
    AudioManager::getInstance().pauseAll();
    post(&AdsInterstitialListener::onAdsInterstitialStarted);
}

void AdsManager::onAdsInterstitialReward() {
    post(&AdsInterstitialListener::onAdsInterstitialReward);
}

void AdsManager::onAdsInterstitialClosed() {
    // Lowered before the post, so a listener that asks for the next ad from its callback is not
    // turned away by this one.
    getInstance().interstitialShowing = false;
    AudioManager::getInstance().resumeAll();
    post(&AdsInterstitialListener::onAdsInterstitialClosed);
}

void AdsManager::onAdsInterstitialFailed() {
    getInstance().interstitialShowing = false;
    post(&AdsInterstitialListener::onAdsInterstitialFailed);
}

void AdsManager::onAdsVideoReady() {
    post(&AdsVideoListener::onAdsVideoReady);
}

void AdsManager::onAdsVideoStarted() {
    AudioManager::getInstance().pauseAll();
    post(&AdsVideoListener::onAdsVideoStarted);
}

void AdsManager::onAdsVideoReward() {
    post(&AdsVideoListener::onAdsVideoReward);
}

void AdsManager::onAdsVideoClosed() {
    getInstance().videoShowing = false;
    AudioManager::getInstance().resumeAll();
    post(&AdsVideoListener::onAdsVideoClosed);
}

void AdsManager::onAdsVideoFailed() {
    getInstance().videoShowing = false;
    post(&AdsVideoListener::onAdsVideoFailed);
}

}  // namespace quorvane
