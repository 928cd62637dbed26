/*
 * Manages three kinds of web pages: the ad slots, the strip of house-ad icons and the more-apps
 * page. Slots are kept in `webViewAds` and do their own showing and hiding. The other two are
 * single pages that an init method creates hidden and starts loading, a show method attaches to a
 * parent, and a hide method detaches. Showing one before its init does nothing.
 */
#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "ads/FindById.h"
#include "ads/web/AdsWebView.h"
#include "ads/web/TrustedHosts.h"
#include "app/Game.h"
#include "app/LocaleManager.h"
#include "bridge/CommonFunction.h"
#include "engine/data/Settings.h"
#include "engine/net/Url.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kIconHeight = 100;
/// The more-apps page leaves this much of the screen's top free.
constexpr float kMoreAppHeadroom = 50;

// Languages other than these two get the English page.
const char* pageLanguage() {
    switch (LocaleManager::getInstance().getLanguage()) {
        case kTraditionalChinese: return "cn";
        case kJapanese: return "ja";
        default: return "en";
    }
}

std::string packageName() {
    // The name goes into a query string, so reserved characters in it must be encoded.
    return url::percentEncode(CommonFunction::getInstance().getPackageName());
}

// The page comes back without an address, so the caller can set its handlers and position before
// loading begins.
Handle<WebView> createHiddenPage(Size size, Vec2 anchor) {
    auto page = WebView::create();
    page->transparent = true;
    page->setVisible(false);
    page->setContentSize(size);
    page->setAnchorPoint(anchor);
    return page;
}

void attach(const Handle<WebView>& page, Node& parent) {
    parent.add(page, kWebViewZ)->setVisible(true);
}

// The manager's handle keeps the page alive after it leaves its parent, so it can be attached
// again without another load.
void detach(WebView& page) {
    page.setVisible(false);
    page.removeFromParent();
}

// Returning false cancels the load inside the strip. While ads are paused everything is refused;
// otherwise the maker's pages open in place, and other addresses go to `openUrl`.
bool webViewIconShouldStartLoadWithRequest(WebView& /*icon*/, const std::string& url) {
    if (AdsManager::getInstance().isPaused()) return false;
    if (isMakerPage(url)) return true;
    openUrl(url);
    return false;
}

void webViewIconDidFinishLoad(WebView& /*icon*/, const std::string& /*url*/) {}
void webViewIconDidFailLoad(WebView& /*icon*/, const std::string& /*url*/) {}

}  // namespace

// Ad slots.

void AdsManager::createWebViewAds(int id, const std::string& url, Size size, Vec2 position) {
    webViewAds.push_back(std::make_unique<AdsWebView>(id, url, size, position));
}

// With force, every slot moves to the same parent, and a null parent leaves them all detached.
void AdsManager::showWebViewAds(Node* parent, Vec2 position, bool force) {
    for (const auto& slot : webViewAds) slot->show(parent, position, force);
}

void AdsManager::showWebViewAds(int id, Node* parent, Vec2 position, bool force) {
    if (AdsWebView* slot = findById(webViewAds, id)) slot->show(parent, position, force);
}

void AdsManager::hideWebViewAds(bool force) {
    for (const auto& slot : webViewAds) slot->hide(force);
}

void AdsManager::hideWebViewAds(int id) {
    // Hiding by id is always forced, unlike the overload for all slots, so the slot also loses its
    // parent.
    if (AdsWebView* slot = findById(webViewAds, id)) slot->hide(true);
}

bool AdsManager::isWebViewAdsVisible(int id) const {
    const AdsWebView* slot = findById(webViewAds, id);
    // An id without a slot counts as not visible.
    return slot && slot->isVisible();
}

// The strip of house-ad icons.

void AdsManager::initWebViewIcon() {
    const std::string path = fmt::format("/ad/android/house_top/?pn={}&l={}", packageName(), pageLanguage());
    // An earlier strip must leave its parent before the handle is replaced, or it would stay on
    // the screen with nothing here to remove it.
    hideWebViewIcon();
    webViewIcon = createHiddenPage({Game::SCREEN_SIZE.width, kIconHeight}, anchors::top);
    webViewIcon->focusable = false;
    // The handlers are set before `loadURL`, so that the first request already passes through
    // them.
    webViewIcon->onShouldStartLoading = webViewIconShouldStartLoadWithRequest;
    webViewIcon->onDidFinishLoading = webViewIconDidFinishLoad;
    webViewIcon->onDidFailLoading = webViewIconDidFailLoad;
    webViewIcon->loadURL(Settings::getInstance().getAddress("adServer", path), /*clearCache=*/true);
}

void AdsManager::showWebViewIcon(Node& parent, Vec2 position) {
    if (!webViewIcon) return;
    webViewIconVisible = true;
    webViewIcon->setPosition(position);
    attach(webViewIcon, parent);
}

void AdsManager::hideWebViewIcon() {
    webViewIconVisible = false;
    if (webViewIcon) detach(*webViewIcon);
}

// The more-apps page.

void AdsManager::initMoreApp() {
    const std::string path = fmt::format("/app/apps2.php?l={}&os=android&pn={}", pageLanguage(), packageName());
    hideMoreApp();
    moreAppView =
        createHiddenPage({Game::SCREEN_SIZE.width, Game::SCREEN_SIZE.height - kMoreAppHeadroom}, anchors::bottom);
    // Anchored at its bottom edge and placed at height 0, the page leaves its headroom at the top:
    // on a screen 1136 high it covers the lower 1086. `showMoreApp` relies on this position and
    // sets none.
    moreAppView->setPosition({Game::SCREEN_CENTER.x, 0});
    moreAppView->loadURL(Settings::getInstance().getAddress("makerServer", path), /*clearCache=*/true);
}

void AdsManager::showMoreApp(Node& parent) {
    if (moreAppView) attach(moreAppView, parent);
}

void AdsManager::hideMoreApp() {
    if (moreAppView) detach(*moreAppView);
}

}  // namespace quorvane
