/*
 * Fetches lists of house ads over HTTP and turns them into pictures with links. Home ads take
 * every listed app: `getHomeAdImg` gets the list, `loadImage` asks for each picture, and the
 * replies fill `homeAdImages` and `homeAdUrls`. Cross-promotion takes one app, chosen by the
 * launch count, and hands it to `crossPromotion`, so `initCrossPromotionAd` must run before
 * `createCrossPromotionAd`.
 */
#include <algorithm>
#include <functional>
#include <utility>

#include "ads/AdRules.h"
#include "ads/AdsManager.h"
#include "ads/house/AdsCrossPromotion.h"
#include "bridge/CommonFunction.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Picture.h"

namespace quorvane {

using namespace engine;

namespace {

struct ListedApp {
    std::string pictureUrl, link;
};

/// Nothing when the reply failed or is no list.
std::optional<std::vector<ListedApp>> appsIn(const HttpResponse& response) {
    // A failed reply becomes an empty Json, which is no object either, so one test covers both
    // cases. A valid object that names no app gives an empty vector instead, and callers can tell
    // the two apart.
    const Json list = response.succeeded ? Json::parse(response.data) : Json();
    if (!list.isObject()) return std::nullopt;
    std::vector<ListedApp> apps;
    // Missing entries are skipped without a gap: with App1 and App3 alone, App3 gets index 1.
    for (const char* name : {"App1", "App2", "App3"})
        if (const Json app = list[name]) apps.push_back({app.getString("img"), app.getString("URL")});
    return apps;
}

/// What a log line may show of a server's bytes.
std::string printableExcerpt(std::string_view bytes) {
    constexpr std::size_t kLength = 64;
    std::string excerpt(bytes.substr(0, kLength));
    // Control bytes and everything above '~' become dots, so a line break (10) or the byte 0xE3
    // (227) cannot disturb the log.
    std::ranges::replace_if(
        excerpt, [](unsigned char byte) { return byte < ' ' || byte > '~'; }, '.');
    return excerpt;
}

}  // namespace

void AdsManager::getHomeAdImg(const std::string& url) {
    if (url.empty()) return;
    HttpClient::getInstance().send({.url = url, .tag = "HomeAdImg"},
                                   std::bind_front(&AdsManager::onHomeAdHttpRequestCompleted, this));
}

void AdsManager::onHomeAdHttpRequestCompleted(const HttpResponse& response) {
    // The pictures are stored as their replies come in, so their order can differ from the list's.
    if (const auto apps = appsIn(response))
        for (const ListedApp& app : *apps) loadImage(app.pictureUrl, app.link);
}

void AdsManager::loadImage(const std::string& url, const std::string& link) {
    log::debug("loadImage In the request");
    HttpClient::getInstance().send({.method = HttpRequest::Method::post, .url = url, .tag = "loadImage"},
                                   [this, link](const HttpResponse& reply) { onRequestImgCompleted(reply, link); });
}

void AdsManager::onRequestImgCompleted(const HttpResponse& response, const std::string& link) {
    // A code of 0 only changes the log line; `succeeded` decides whether the data is used.
    if (response.responseCode == 0) {
        log::debug("onRequestImgCompleted - No Response");
    } else {
        log::debug("onRequestImgCompleted - Response code: {}", response.responseCode);
    }
    if (!response.succeeded) {
        log::debug("onRequestImgCompleted - Response failed");
        log::debug("onRequestImgCompleted - Error buffer: {}", response.error);
        return;
    }
    log::debug("onRequestImgCompleted - Response code data: {}", printableExcerpt(response.data));

    auto picture = Picture::decode(response.data, response.request.url);
    if (!picture) return;
    // Picture and link are appended together, and only after decoding, so the same index in both
    // vectors belongs to the same ad. The break-time dialog relies on this.
    homeAdImages.push_back(std::move(picture));
    homeAdUrls.push_back(link);
}

void AdsManager::initCrossPromotionAd() {
    crossPromotion = std::make_unique<AdsCrossPromotion>();
}

void AdsManager::createCrossPromotionAd(const std::string& url) {
    if (url.empty() || !hasDialogAds || crossPromotionLaunchCount == 0 || !crossPromotion) return;
    // The store is appended with an ampersand, so `url` must already contain a query.
    const char* store = CommonFunction::getInstance().isChinaRelease() ? "&s=taptap" : "";
    HttpClient::getInstance().send({.url = url + store, .tag = "CrossPromotionAdJson"},
                                   std::bind_front(&AdsManager::onCrossPromotionAdsHttpRequestCompleted, this));
}

void AdsManager::onCrossPromotionAdsHttpRequestCompleted(const HttpResponse& response) {
    const auto apps = appsIn(response);
    if (!apps) return;
    // The count is spent only once a list has arrived. After a failed reply it stays, and a later
    // call can try again; an empty list uses it up.
    const std::int64_t launch = std::exchange(crossPromotionLaunchCount, 0);
    if (apps->empty() || !crossPromotion) return;
    const ListedApp& app = (*apps)[adInTurn(launch - 1, apps->size())];
    crossPromotion->load(app.pictureUrl, app.link);
}

}  // namespace quorvane
