/*
 * Carries requests for ads from the game to the platform's Java object, one forward call per
 * method. The Java method's name comes from __func__ and its signature from the argument types, so
 * renaming a method here, or changing its parameters, changes what is called on the Java side too.
 * Nothing here holds state or checks that init, create, the readiness query and show come in that
 * order; that is left to the caller. A readiness query whose call brings back no value answers
 * false.
 */
#include "bridge/CommonFunction.h"
#include "bridge/Forward.h"

namespace quorvane {

// __func__ yields the bare name of the enclosing function, here initAdfurikun, without class or
// namespace. It has to be written in the method itself: in a shared helper or a lambda it would
// yield the name of that function instead.
void CommonFunction::initAdfurikun() {
    forward(__func__);
}

// The string and the bool cross in the order given to forward. That order is part of the
// signature, so it cannot be changed on one side alone.
void CommonFunction::createAdfurikunInterstitial(const std::string& placement, bool flag) {
    forward(__func__, placement, flag);
}

// The result type has to be spelled out because forward defaults to void. value_or(false) then
// turns a missing answer into "not ready", so a caller that shows only on true skips the ad.
bool CommonFunction::isAdfurikunInterstitialReady(const std::string& placement) {
    return forward<bool>(__func__, placement).value_or(false);
}

void CommonFunction::showAdfurikunInterstitial(const std::string& placement, bool flag) {
    forward(__func__, placement, flag);
}

void CommonFunction::createAdfurikunVideo(const std::string& placement) {
    forward(__func__, placement);
}

// Unlike the interstitial query this takes no placement, so the answer cannot be narrowed to one
// of several videos.
bool CommonFunction::isAdfurikunVideoReady() {
    return forward<bool>(__func__).value_or(false);
}

void CommonFunction::showAdfurikunVideo() {
    forward(__func__);
}

// The layout does not cross as one object. spread unpacks it into x, y, width, height,
// screenWidth, screenHeight, frameWidth and frameHeight, so with the placement in front the Java
// method takes nine arguments.
void CommonFunction::createAdfurikunNativeVideo(const std::string& placement, const AdLayout& layout) {
    forward(__func__, placement, layout);
}

void CommonFunction::showAdfurikunNativeVideo() {
    forward(__func__);
}

void CommonFunction::hideAdfurikunNativeVideo() {
    forward(__func__);
}

void CommonFunction::initAdGeneration() {
    forward(__func__);
}

// Eleven arguments reach Java: id, placement, the eight layout values, then flag. A field added to
// spread would change this signature and that of the other calls that take an AdLayout.
void CommonFunction::createAdGenerationBanner(int id, const std::string& placement, const AdLayout& layout, bool flag) {
    forward(__func__, id, placement, layout, flag);
}

// The id is all that ties this call to createAdGenerationBanner; placement and layout are not sent
// again.
void CommonFunction::showAdGenerationBanner(int id) {
    forward(__func__, id);
}

void CommonFunction::hideAdGenerationBanner(int id) {
    forward(__func__, id);
}

void CommonFunction::initAdmob() {
    forward(__func__);
}

// Spelled with a capital M, unlike the Admob methods around it. The name is passed on exactly as
// written, so evening out the spelling here would call a different Java method.
void CommonFunction::showAdMobTestSuite(const std::string& appId) {
    forward(__func__, appId);
}

// Ten arguments reach Java: id, placement and the eight layout values. There is no closing flag as
// in createAdGenerationBanner, so the two signatures differ.
void CommonFunction::createAdmobBanner(int id, const std::string& placement, const AdLayout& layout) {
    forward(__func__, id, placement, layout);
}

void CommonFunction::showAdmobBanner(int id) {
    forward(__func__, id);
}

void CommonFunction::hideAdmobBanner(int id) {
    forward(__func__, id);
}

void CommonFunction::createAdmobInterstitial(const std::string& placement, bool flag) {
    forward(__func__, placement, flag);
}

// False covers both an ad that is not ready and a call that gave no answer; the caller cannot tell
// them apart.
bool CommonFunction::isAdmobInterstitialReady(const std::string& placement) {
    return forward<bool>(__func__, placement).value_or(false);
}

void CommonFunction::showAdmobInterstitial(const std::string& placement, bool flag) {
    forward(__func__, placement, flag);
}

void CommonFunction::createAdmobVideo(const std::string& placement) {
    forward(__func__, placement);
}

bool CommonFunction::isAdmobVideoReady() {
    return forward<bool>(__func__).value_or(false);
}

void CommonFunction::showAdmobVideo() {
    forward(__func__);
}

// Both values are strings, so the compiler accepts them in either order; the id goes first and the
// key second.
void CommonFunction::initAnyThink(const std::string& appId, const std::string& appKey) {
    forward(__func__, appId, appKey);
}

// Has the same eleven-argument shape as createAdGenerationBanner, with flag after the unpacked
// layout.
void CommonFunction::createAnyThinkBanner(int id, const std::string& placement, const AdLayout& layout, bool flag) {
    forward(__func__, id, placement, layout, flag);
}

void CommonFunction::showAnyThinkBanner(int id) {
    forward(__func__, id);
}

void CommonFunction::hideAnyThinkBanner(int id) {
    forward(__func__, id);
}

void CommonFunction::createAnyThinkInterstitial(const std::string& placement, bool flag) {
    forward(__func__, placement, flag);
}

bool CommonFunction::isAnyThinkInterstitialReady(const std::string& placement) {
    return forward<bool>(__func__, placement).value_or(false);
}

void CommonFunction::showAnyThinkInterstitial(const std::string& placement, bool flag) {
    forward(__func__, placement, flag);
}

void CommonFunction::createAnyThinkVideo(const std::string& placement) {
    forward(__func__, placement);
}

bool CommonFunction::isAnyThinkVideoReady() {
    return forward<bool>(__func__).value_or(false);
}

void CommonFunction::showAnyThinkVideo() {
    forward(__func__);
}

void CommonFunction::initAppLovin() {
    forward(__func__);
}

// None of the AppLovin calls carries a placement; only banners are told apart, by id. Here the id
// and the eight layout values make nine arguments.
void CommonFunction::createAppLovinBanner(int id, const AdLayout& layout) {
    forward(__func__, id, layout);
}

void CommonFunction::showAppLovinBanner(int id) {
    forward(__func__, id);
}

void CommonFunction::hideAppLovinBanner(int id) {
    forward(__func__, id);
}

void CommonFunction::createAppLovinInterstitial(bool flag) {
    forward(__func__, flag);
}

bool CommonFunction::isAppLovinInterstitialReady() {
    return forward<bool>(__func__).value_or(false);
}

void CommonFunction::showAppLovinInterstitial(bool flag) {
    forward(__func__, flag);
}

void CommonFunction::createAppLovinVideo() {
    forward(__func__);
}

bool CommonFunction::isAppLovinVideoReady() {
    return forward<bool>(__func__).value_or(false);
}

void CommonFunction::showAppLovinVideo() {
    forward(__func__);
}

void CommonFunction::initFluct() {
    forward(__func__);
}

// The group is given only at creation. The readiness query and the show call name the interstitial
// by unit alone, so the same unit string has to be passed to all three.
void CommonFunction::createFluctInterstitial(const std::string& group, const std::string& unit, bool flag) {
    forward(__func__, group, unit, flag);
}

bool CommonFunction::isFluctInterstitialReady(const std::string& unit) {
    return forward<bool>(__func__, unit).value_or(false);
}

void CommonFunction::showFluctInterstitial(const std::string& unit, bool flag) {
    forward(__func__, unit, flag);
}

void CommonFunction::createFluctVideo(const std::string& group, const std::string& unit) {
    forward(__func__, group, unit);
}

// Takes neither group nor unit, although createFluctVideo is given both.
bool CommonFunction::isFluctVideoReady() {
    return forward<bool>(__func__).value_or(false);
}

void CommonFunction::showFluctVideo() {
    forward(__func__);
}

void CommonFunction::initImobile(const std::string& publisher, const std::string& media) {
    forward(__func__, publisher, media);
}

// The spot links this call to isImobileReady and showImobile, which take the same string.
void CommonFunction::createImobile(const std::string& spot, bool flag) {
    forward(__func__, spot, flag);
}

bool CommonFunction::isImobileReady(const std::string& spot) {
    return forward<bool>(__func__, spot).value_or(false);
}

void CommonFunction::showImobile(const std::string& spot, bool flag) {
    forward(__func__, spot, flag);
}

void CommonFunction::initIronSource(const std::string& appKey) {
    forward(__func__, appKey);
}

void CommonFunction::createIronSourceBanner(int id, const std::string& placement, const AdLayout& layout) {
    forward(__func__, id, placement, layout);
}

void CommonFunction::showIronSourceBanner(int id) {
    forward(__func__, id);
}

void CommonFunction::hideIronSourceBanner(int id) {
    forward(__func__, id);
}

// Neither placement nor flag is known at creation; both arrive with showIronSourceInterstitial.
void CommonFunction::createIronSourceInterstitial() {
    forward(__func__);
}

bool CommonFunction::isIronSourceInterstitialReady() {
    return forward<bool>(__func__).value_or(false);
}

void CommonFunction::showIronSourceInterstitial(const std::string& placement, bool flag) {
    forward(__func__, placement, flag);
}

void CommonFunction::createIronSourceVideo() {
    forward(__func__);
}

bool CommonFunction::isIronSourceVideoReady() {
    return forward<bool>(__func__).value_or(false);
}

// The placement is chosen at the moment of showing, since createIronSourceVideo and
// isIronSourceVideoReady take none.
void CommonFunction::showIronSourceVideo(const std::string& placement) {
    forward(__func__, placement);
}

void CommonFunction::initMintegral(const std::string& appId, const std::string& appKey) {
    forward(__func__, appId, appKey);
}

// The unit goes before the placement, and both are strings. With the id and the eight layout
// values that makes eleven arguments, as for createAdGenerationBanner, but with a second string in
// front rather than a bool at the end.
void CommonFunction::createMintegralBanner(int id, const std::string& unit, const std::string& placement,
                                           const AdLayout& layout) {
    forward(__func__, id, unit, placement, layout);
}

void CommonFunction::showMintegralBanner(int id) {
    forward(__func__, id);
}

void CommonFunction::hideMintegralBanner(int id) {
    forward(__func__, id);
}

// Two pairs cross in a fixed order: unit and placement, then videoUnit and videoPlacement. Swapped
// strings would still compile and still fit the signature, so only the order keeps the pairs
// apart.
void CommonFunction::createMintegralInterstitial(const std::string& unit, const std::string& placement,
                                                 const std::string& videoUnit, const std::string& videoPlacement,
                                                 bool flag) {
    forward(__func__, unit, placement, videoUnit, videoPlacement, flag);
}

// Gives a single answer for both pairs passed to createMintegralInterstitial, as it names neither.
bool CommonFunction::isMintegralInterstitialReady() {
    return forward<bool>(__func__).value_or(false);
}

void CommonFunction::showMintegralInterstitial(bool flag) {
    forward(__func__, flag);
}

void CommonFunction::createMintegralVideo(const std::string& unit, const std::string& placement) {
    forward(__func__, unit, placement);
}

bool CommonFunction::isMintegralVideoReady() {
    return forward<bool>(__func__).value_or(false);
}

void CommonFunction::showMintegralVideo() {
    forward(__func__);
}

void CommonFunction::initNend() {
    forward(__func__);
}

// This form has no readiness query beside it, and showNendInterstitial repeats neither the key nor
// the spot.
void CommonFunction::createNendInterstitial(const std::string& apiKey, const std::string& spot) {
    forward(__func__, apiKey, spot);
}

void CommonFunction::showNendInterstitial(bool flag) {
    forward(__func__, flag);
}

// Takes two key-and-spot pairs, the fallback pair second, all of them strings. The readiness query
// and the show call each take a single spot and no key.
void CommonFunction::createNendInterstitialVideo(const std::string& apiKey, const std::string& spot,
                                                 const std::string& fallbackApiKey, const std::string& fallbackSpot,
                                                 bool flag) {
    forward(__func__, apiKey, spot, fallbackApiKey, fallbackSpot, flag);
}

bool CommonFunction::isNendInterstitialVideoReady(const std::string& spot) {
    return forward<bool>(__func__, spot).value_or(false);
}

void CommonFunction::showNendInterstitialVideo(const std::string& spot, bool flag) {
    forward(__func__, spot, flag);
}

// The key is sent only here; afterwards the spot alone names the full board.
void CommonFunction::createNendFullBoard(const std::string& apiKey, const std::string& spot, bool flag) {
    forward(__func__, apiKey, spot, flag);
}

bool CommonFunction::isNendFullBoardReady(const std::string& spot) {
    return forward<bool>(__func__, spot).value_or(false);
}

void CommonFunction::showNendFullBoard(const std::string& spot, bool flag) {
    forward(__func__, spot, flag);
}

void CommonFunction::initYomob(const std::string& appId) {
    forward(__func__, appId);
}

void CommonFunction::createYomobBanner(int id, const std::string& placement, const AdLayout& layout) {
    forward(__func__, id, placement, layout);
}

void CommonFunction::showYomobBanner(int id) {
    forward(__func__, id);
}

void CommonFunction::hideYomobBanner(int id) {
    forward(__func__, id);
}

// Both placements are fixed at creation. The query and the show call name neither, so they cannot
// pick one of the two.
void CommonFunction::createYomobInterstitial(const std::string& placement, const std::string& videoPlacement,
                                             bool flag) {
    forward(__func__, placement, videoPlacement, flag);
}

bool CommonFunction::isYomobInterstitialReady() {
    return forward<bool>(__func__).value_or(false);
}

void CommonFunction::showYomobInterstitial(bool flag) {
    forward(__func__, flag);
}

void CommonFunction::createYomobVideo(const std::string& placement) {
    forward(__func__, placement);
}

bool CommonFunction::isYomobVideoReady() {
    return forward<bool>(__func__).value_or(false);
}

void CommonFunction::showYomobVideo() {
    forward(__func__);
}

void CommonFunction::showYomobTestView() {
    forward(__func__);
}

}  // namespace quorvane
