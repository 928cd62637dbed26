#pragma once

#include <string>

#include "engine/ui/WebView.h"

namespace quorvane {

/// Web pages lie over everything else in their parent.
inline constexpr int kWebViewZ = 10000;

/// An HTML ad slot. Links to the hosts that we trust load in place, all others open in the browser.
class AdsWebView {
public:
    /// Hidden, centred on `position`, and loading.
    AdsWebView(int id, const std::string& url, engine::Size size, engine::Vec2 position);

    /// A position of (0, 0) keeps the present one. With force, the slot is wanted from now on, and moves to `parent`.
    void show(engine::Node* parent, engine::Vec2 position, bool force);
    /// With force, the slot is no longer wanted, and leaves its parent.
    void hide(bool force);
    /// Whether the game wants the slot on the screen.
    bool isVisible() const { return visible_; }
    int getId() const { return id_; }

    static bool onWebViewShouldStartLoading(engine::WebView& view, const std::string& url);
    static void onWebViewDidFinishLoading(engine::WebView& view, const std::string& url);
    static void onWebViewDidFailLoading(engine::WebView& view, const std::string& url);

private:
    int id_;
    bool visible_ = false;
    engine::Handle<engine::WebView> view_;
};

}  // namespace quorvane
