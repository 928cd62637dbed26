/*
 * Turns page loads into HTTP requests and reports how each ended, with a counter that tells the
 * newest navigation from older ones.
 */
#include "engine/ui/WebView.h"

#include "engine/net/HttpClient.h"

namespace engine {

Handle<WebView> WebView::create() {
    return std::make_shared<WebView>();
}

WebView::WebView() {
    setAnchorPoint(anchors::center);
}

void WebView::loadURL(const std::string& url, bool clearCache) {
    // Stored before the question is asked, so that `reload` can try a refused page again.
    url_ = url;
    if (mayLoad(url)) fetch(clearCache);
}

void WebView::followLink(const std::string& url) {
    if (!mayLoad(url)) return;
    url_ = url;
    fetch(/*clearCache=*/false);
}

bool WebView::mayLoad(const std::string& url) {
    return !url.empty() && (!onShouldStartLoading || onShouldStartLoading(*this, url));
}

void WebView::fetch(bool clearCache) {
    scripts_.clear();
    HttpRequest request{.url = url_, .tag = "WebView"};
    if (clearCache) request.headers.emplace_back("Cache-Control: no-cache");

    // The view may be gone when the answer comes, hence the weak handle. If a second fetch makes
    // the counter 2, the answer to navigation 1 no longer matches and is dropped.
    HttpClient::getInstance().send(
        std::move(request), [weak = weak_from_this(), navigation = ++navigations_](const HttpResponse& response) {
            const auto view = std::static_pointer_cast<WebView>(weak.lock());
            if (!view || view->navigations_ != navigation) return;
            const auto& report = response.succeeded ? view->onDidFinishLoading : view->onDidFailLoading;
            if (report) report(*view, response.request.url);
        });
}

}  // namespace engine
