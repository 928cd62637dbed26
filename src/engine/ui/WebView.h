#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Stands in for a phone's web view. It fetches pages and reports on them as a real one does, but it draws no HTML
/// and runs no script. Anchored at its centre.
class WebView : public Node {
public:
    /// Asked before every navigation; false refuses it.
    std::function<bool(WebView&, const std::string& url)> onShouldStartLoading;
    /// One of these ends a navigation, unless a newer one has overtaken it.
    std::function<void(WebView&, const std::string&url)> onDidFinishLoading, onDidFailLoading;

    // Kept for a view that draws.
    bool transparent = false;
    bool bounces = true;
    bool focusable = true;

    static Handle<WebView> create();
    WebView();

    /// Makes this the view's page, even if the navigation is refused for now. An empty address loads nothing.
    void loadURL(const std::string& url, bool clearCache = false);
    /// What a tap on a link does. A refused link leaves the view on its page.
    void followLink(const std::string& url);
    void reload() { loadURL(url_); }

    void evaluateJS(std::string script) { scripts_.push_back(std::move(script)); }
    /// Those given to the present page.
    const std::vector<std::string>& scripts() const { return scripts_; }

private:
    bool mayLoad(const std::string& url);
    void fetch(bool clearCache);

    std::string url_;
    std::vector<std::string> scripts_;
    int navigations_ = 0;
};

}  // namespace engine
