/*
 * Runs one ad slot: a web view that starts loading on construction and is attached to a scene
 * later. `show` and `hide` with force change the slot's mark and its parent; without force they
 * only switch the view's visibility. The static handlers filter addresses, fit finished pages to
 * the slot and retry after a pause or a failure.
 */
#include "ads/web/AdsWebView.h"

#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "ads/web/TrustedHosts.h"
#include "engine/action/Actions.h"
#include "engine/net/Url.h"
#include "engine/scene/Director.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kRetrySeconds = 60;

constexpr const char* kViewportScript =
    "var meta = document.createElement('meta'); meta.setAttribute('name', 'viewport'); "
    "meta.setAttribute('content', 'width = device-width, initial-scale = 1.0, minimum-scale = 1.0, "
    "maximum-scale = 4.0, user-scalable = yes'); document.getElementsByTagName('head')[0].appendChild(meta);";

/// Stretches a page laid out in points over the pixels that the slot really has.
std::string scalingScript(Size slot) {
    // For a slot 320 wide in a window of 640 and a frame of 1280 pixels, the slot really has 640
    // pixels. At a device pixel ratio of 2, scaleX is 640 / (320 * 1) = 2.
    const Size window = Director::getInstance().getVisibleSize(), frame = Director::getInstance().getFrameSize();
    return fmt::format(
        "var scaleX = {:f} / ({:f} * (window.devicePixelRatio / 2)); "
        "var scaleY = {:f} / ({:f} * (window.devicePixelRatio / 2)); var style = document.body.style; "
        "style.transform = 'scale(' + scaleX + ', ' + scaleY + ')'; style.transformOrigin = '50% 50%'; "
        "style.width = '{:f}px'; style.height = '{:f}px';",
        slot.width / window.width * frame.width, slot.width, slot.height / window.height * frame.height, slot.height,
        1.0, 1.0);
}

void reloadLater(WebView& view) {
    view.run(after(kRetrySeconds, [&view] { view.reload(); }));
}

}  // namespace

AdsWebView::AdsWebView(int id, const std::string& url, Size size, Vec2 position) : id_(id), view_(WebView::create()) {
    view_->transparent = true;
    view_->bounces = false;
    view_->setVisible(false);
    // The static handlers receive only the view, and the tag lets them ask AdsManager about the
    // slot.
    view_->setTag(id);
    view_->setContentSize(size);
    view_->setPosition(position);
    view_->onShouldStartLoading = onWebViewShouldStartLoading;
    view_->onDidFinishLoading = onWebViewDidFinishLoading;
    view_->onDidFailLoading = onWebViewDidFailLoading;
    view_->loadURL(url, /*clearCache=*/true);
}

void AdsWebView::show(Node* parent, Vec2 position, bool force) {
    // A zero position means that the slot stays where it is.
    if (position != Vec2()) view_->setPosition(position);
    if (force) {
        visible_ = true;
        // The view may still hang under an earlier parent, so it is detached before it is added
        // again. With a null parent, the slot is marked as wanted but stays detached.
        view_->removeFromParent();
        if (!parent) return;
        parent->add(view_, kWebViewZ);
    }
    // The mark is not checked here: a slot hidden with force has no parent, so this puts nothing
    // on the screen.
    view_->setVisible(true);
}

void AdsWebView::hide(bool force) {
    view_->setVisible(false);
    if (!force) return;
    visible_ = false;
    view_->removeFromParent();
}

bool AdsWebView::onWebViewShouldStartLoading(WebView& view, const std::string& url) {
    if (AdsManager::getInstance().isPaused()) {
        // The refused page is tried again after a minute, and again after that for as long as ads
        // stay paused.
        reloadLater(view);
        return false;
    }
    if (isTrustedAdPage(url)) return true;
    openUrl(url);
    return false;
}

void AdsWebView::onWebViewDidFinishLoading(WebView& view, const std::string& /*url*/) {
    // Each load brings a new document, so both scripts have to run every time.
    view.evaluateJS(kViewportScript);
    view.evaluateJS(scalingScript(view.getContentSize()));
    // Undoes the hiding after a failed load, unless the slot has been hidden with force meanwhile.
    if (AdsManager::getInstance().isWebViewAdsVisible(view.getTag())) view.setVisible(true);
}

void AdsWebView::onWebViewDidFailLoading(WebView& view, const std::string& url) {
    // Failures at other addresses neither hide the slot nor cause a reload.
    if (!isMakerPage(url)) return;
    view.setVisible(false);
    reloadLater(view);
}

}  // namespace quorvane
