/*
 * Fetches tuning values over HTTP and keeps them in the ad service. Each setter only sends a
 * request and returns; its completion handler checks the reply and stores what it finds. A failed
 * or malformed reply leaves the earlier values in place.
 */
#include <functional>

#include "ads/AdsManager.h"
#include "engine/net/HttpClient.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr std::pair<std::string_view, AdNetwork> kNetworkNames[] = {
    {"adfurikun", AdNetwork::adfurikun}, {"admob", AdNetwork::admob}, {"applovin", AdNetwork::applovin},
    {"imobile", AdNetwork::imobile},     {"nend", AdNetwork::nend},
};
constexpr int kDefaultReloadMinutes = 7;

/// No object unless the reply is a good one.
Json tuningIn(const HttpResponse& response) {
    // Any other code yields an empty value, which is not an object, so the handlers need one test
    // for a failed request and a bad body alike.
    constexpr int kHttpOk = 200;
    return response.responseCode == kHttpOk ? Json::parse(response.data) : Json();
}

}  // namespace

void AdsManager::setInterstitialRatio(const std::string& url) {
    // Binds the bare pointer, which holds because the service is a static that lives until the
    // program exits.
    HttpClient::getInstance().send({.url = url, .tag = "InterstitialRatio"},
                                   std::bind_front(&AdsManager::onInterstitialRatioHttpRequestCompleted, this));
}

void AdsManager::onInterstitialRatioHttpRequestCompleted(const HttpResponse& response) {
    const Json tuning = tuningIn(response);
    if (!tuning.isObject()) return;
    // Goes by the known names, so unknown ones in the reply are ignored and a network it leaves
    // out keeps its ratio.
    for (const auto& [name, network] : kNetworkNames)
        if (const auto ratio = tuning[name].asInt()) interstitialRatios[network] = *ratio;
    interstitialRatioLoaded = true;
}

void AdsManager::setVideoRatio(const std::string& url) {
    HttpClient::getInstance().send({.url = url, .tag = "VideoRatio"},
                                   std::bind_front(&AdsManager::onVideoRatioHttpRequestCompleted, this));
}

void AdsManager::onVideoRatioHttpRequestCompleted(const HttpResponse& response) {
    if (tuningIn(response).isObject()) videoRatioLoaded = true;
}

void AdsManager::setVideoAdfurikunNativeReloadTime(const std::string& url) {
    HttpClient::getInstance().send(
        {.url = url, .tag = "VideoNativeAdfurikunReloadTime"},
        std::bind_front(&AdsManager::onVideoAdfurikunNativeReloadTimeHttpRequestCompleted, this));
}

void AdsManager::onVideoAdfurikunNativeReloadTimeHttpRequestCompleted(const HttpResponse& response) {
    const Json tuning = tuningIn(response);
    if (!tuning.isObject()) return;
    // The reply counts in minutes, the field in seconds: 3 becomes 180, and a reply without the
    // member gives 7 * 60 = 420.
    nativeVideoReloadTime = static_cast<float>(tuning.getInt("adfuriInterval", kDefaultReloadMinutes)) * 60;
}

}  // namespace quorvane
