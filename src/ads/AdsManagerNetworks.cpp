/*
 * Passes the game's ad requests to the platform bridge, network by network. Where a request goes
 * by name, the name is first turned into the network's id from the configuration, and a missing id
 * ends the request there. Interstitials of the different networks share one showing flag and
 * rewarded videos another, so an ad of one network holds back those of the rest. The flags are
 * raised here and lowered by the event receivers.
 */
#include "ads/AdConfig.h"
#include "ads/AdsManager.h"
#include "app/Game.h"
#include "bridge/CommonFunction.h"
#include "engine/scene/Application.h"

namespace quorvane {

using namespace adConfig;

namespace {

CommonFunction& bridge() {
    return CommonFunction::getInstance();
}

}  // namespace

// Across the networks.

bool AdsManager::isInterstitialReady() const {
    // Stops at the first network that has an ad, so the later ones are not asked. The names are
    // fixed: an ad created under another entry does not count here.
    return isInterstitialAdfurikunReady(kDefault) || isInterstitialVideoNendReady(kNendVideo) ||
           isFullBoardNendReady(kNendFullBoard) || isInterstitialIronSourceReady() ||
           isInterstitialAnyThinkReady(kDefault);
}

bool AdsManager::isVideoReady() const {
    return isVideoAdfurikunReady() || isVideoIronSourceReady() || isVideoAnyThinkReady();
}

void AdsManager::showInterstitial(bool /*unused*/, bool /*unused*/) {
    if (isInterstitialReady()) showInterstitialAnyThink(kDefault, false);
}

void Game::ShowInterstitial() {
    AdsManager::getInstance().showInterstitial();
}

void AdsManager::showVideo() {
    // The device's language alone picks the network. On a Japanese device with no Adfurikun video
    // ready nothing is shown, even if AnyThink has one.
    if (engine::Application::getDeviceLocale().language == "ja") {
        if (isVideoAdfurikunReady()) showVideoAdfurikun();
    } else if (isVideoAnyThinkReady()) {
        showVideoAnyThink();
    }
}

bool AdsManager::beginInterstitial(bool force) {
    // The exchange comes first, so the flag is raised even when the call is forced. With the flag
    // down the answer is true; with it up, only force gives true. Swapping the operands would let
    // a forced ad run without raising the flag.
    return !interstitialShowing.exchange(true) || force;
}

bool AdsManager::beginVideo() {
    // Reads and raises the flag in one atomic step, so of two calls in a row the second gets false
    // until a close or a failure lowers it. A refused call leaves the flag up for the video that
    // holds it.
    return !videoShowing.exchange(true);
}

// AnyThink.

void AdsManager::initAnyThink() {
    const auto id = kAnyThinkAppId.in(config), key = kAnyThinkAppKey.in(config);
    // Half a pair is not enough: with the id or the key missing, the network is not started.
    if (id && key) bridge().initAnyThink(*id, *key);
}

void AdsManager::createInterstitialAnyThink(const std::string& name, bool flag) {
    if (const auto id = kAnyThinkInterstitial.in(config, name)) bridge().createAnyThinkInterstitial(*id, flag);
}

bool AdsManager::isInterstitialAnyThinkReady(const std::string& name) const {
    const auto id = kAnyThinkInterstitial.in(config, name);
    return id && bridge().isAnyThinkInterstitialReady(*id);
}

void AdsManager::showInterstitialAnyThink(const std::string& name, bool force) {
    const auto id = kAnyThinkInterstitial.in(config, name);
    // The id is tested before the flag is raised. The other way round, an unknown name would raise
    // the flag with no ad on its way, and no event would come to lower it.
    if (id && beginInterstitial(force)) bridge().showAnyThinkInterstitial(*id, force);
}

void AdsManager::createVideoAnyThink(const std::string& name) {
    if (const auto id = kAnyThinkVideo.in(config, name)) bridge().createAnyThinkVideo(*id);
}

// Takes no name: the bridge answers for the network's videos as a whole, and the configuration is
// not consulted.
bool AdsManager::isVideoAnyThinkReady() const {
    return bridge().isAnyThinkVideoReady();
}

void AdsManager::showVideoAnyThink() {
    if (beginVideo()) bridge().showAnyThinkVideo();
}

// Adfurikun.

void AdsManager::initAdfurikun() {
    bridge().initAdfurikun();
}

void AdsManager::createInterstitialAdfurikun(const std::string& name, bool flag) {
    if (const auto id = kAdfurikunInterstitial.in(config, name)) bridge().createAdfurikunInterstitial(*id, flag);
}

bool AdsManager::isInterstitialAdfurikunReady(const std::string& name) const {
    // Without an id the bridge is not asked and the answer is false, which lets the test across
    // the networks move on to the next one.
    const auto id = kAdfurikunInterstitial.in(config, name);
    return id && bridge().isAdfurikunInterstitialReady(*id);
}

void AdsManager::showInterstitialAdfurikun(const std::string& name, bool force) {
    const auto id = kAdfurikunInterstitial.in(config, name);
    // Force does two jobs: it passes the showing flag here and goes on to the bridge.
    if (id && beginInterstitial(force)) bridge().showAdfurikunInterstitial(*id, force);
}

void AdsManager::createVideoAdfurikun(const std::string& name) {
    if (const auto id = kAdfurikunVideo.in(config, name)) bridge().createAdfurikunVideo(*id);
}

bool AdsManager::isVideoAdfurikunReady() const {
    return bridge().isAdfurikunVideoReady();
}

void AdsManager::showVideoAdfurikun() {
    if (beginVideo()) bridge().showAdfurikunVideo();
}

void AdsManager::createVideoAdfurikunNative(const std::string& name, const AdLayout& layout) {
    if (const auto id = kAdfurikunNativeVideo.in(config, name)) bridge().createAdfurikunNativeVideo(*id, layout);
}

// Leaves the video flag alone, so a native video neither blocks a rewarded one nor makes
// isInterrupting answer true.
void AdsManager::showVideoAdfurikunNative() {
    bridge().showAdfurikunNativeVideo();
}

void AdsManager::hideVideoAdfurikunNative() {
    bridge().hideAdfurikunNativeVideo();
}

// IronSource.

void AdsManager::initIronSource() {
    // Needs a single key, unlike AnyThink with its pair.
    if (const auto key = kIronSourceAppKey.in(config)) bridge().initIronSource(*key);
}

void AdsManager::createInterstitialIronSource() {
    bridge().createIronSourceInterstitial();
}

bool AdsManager::isInterstitialIronSourceReady() const {
    return bridge().isIronSourceInterstitialReady();
}

void AdsManager::showInterstitialIronSource(const std::string& placement, bool force) {
    // The placement goes to the bridge as given, with no look at the configuration, so an unknown
    // name is not stopped here and the flag is raised.
    if (beginInterstitial(force)) bridge().showIronSourceInterstitial(placement, force);
}

void AdsManager::createVideoIronSource() {
    bridge().createIronSourceVideo();
}

bool AdsManager::isVideoIronSourceReady() const {
    return bridge().isIronSourceVideoReady();
}

void AdsManager::showVideoIronSource(const std::string& placement) {
    if (beginVideo()) bridge().showIronSourceVideo(placement);
}

// nend.

void AdsManager::initNend() {
    bridge().initNend();
}

void AdsManager::createInterstitialNend(const std::string& name) {
    // Creating needs both the key and the spot; the later calls for the same ad name it by its
    // spot alone.
    const auto key = kNendApiKey.in(config, name), spot = kNendSpot.in(config, name);
    if (key && spot) bridge().createNendInterstitial(*key, *spot);
}

void AdsManager::showInterstitialNend(bool force) {
    if (beginInterstitial(force)) bridge().showNendInterstitial(force);
}

void AdsManager::createInterstitialVideoNend(const std::string& name, const std::string& /*second*/, bool flag) {
    const auto key = kNendApiKey.in(config, name), spot = kNendSpot.in(config, name);
    const auto boardKey = kNendApiKey.in(config, kNendFullBoard), boardSpot = kNendSpot.in(config, kNendFullBoard);
    // The full board's pair is required as well: an entry that is complete itself creates nothing
    // when "fullboard" lacks its key or its spot.
    if (key && spot && boardKey && boardSpot)
        bridge().createNendInterstitialVideo(*key, *spot, *boardKey, *boardSpot, flag);
}

bool AdsManager::isInterstitialVideoNendReady(const std::string& name) const {
    // The full board that was handed over as a fallback is not asked about here;
    // isFullBoardNendReady does that under its own name.
    const auto spot = kNendSpot.in(config, name);
    return spot && bridge().isNendInterstitialVideoReady(*spot);
}

void AdsManager::showInterstitialVideoNend(const std::string& name, bool force) {
    const auto spot = kNendSpot.in(config, name);
    if (spot && beginInterstitial(force)) bridge().showNendInterstitialVideo(*spot, force);
}

void AdsManager::createFullBoardNend(const std::string& name, bool flag) {
    const auto key = kNendApiKey.in(config, name), spot = kNendSpot.in(config, name);
    if (key && spot) bridge().createNendFullBoard(*key, *spot, flag);
}

bool AdsManager::isFullBoardNendReady(const std::string& name) const {
    const auto spot = kNendSpot.in(config, name);
    return spot && bridge().isNendFullBoardReady(*spot);
}

void AdsManager::showFullBoardNend(const std::string& name, bool force) {
    // Uses the same interstitial flag as the video above, so without force the two cannot be
    // started on top of each other.
    const auto spot = kNendSpot.in(config, name);
    if (spot && beginInterstitial(force)) bridge().showNendFullBoard(*spot, force);
}

}  // namespace quorvane
