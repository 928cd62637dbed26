#pragma once

#include <string>
#include <vector>

#include "support/FakePlatform.h"

namespace test {

/// The game's ad network, which notes what it is asked to show and reports nothing unless the test does.
class FakeAdNetwork {
public:
    FakeAdNetwork() {
        using Text = const std::string&;
        platform.on("showAnyThinkBanner", [this](int id) { calls.push_back("show " + std::to_string(id)); });
        platform.on("hideAnyThinkBanner", [this](int id) { calls.push_back("hide " + std::to_string(id)); });
        platform.on("isAnyThinkInterstitialReady", [this](Text) { return hasInterstitial; });
        platform.on("showAnyThinkInterstitial", [this](Text placement, bool) { calls.push_back(placement); });
        platform.on("isAnyThinkVideoReady", [this] { return hasVideo; });
        platform.on("showAnyThinkVideo", [this] { calls.emplace_back("video"); });
    }

    quorvane::desktop::MethodTable& platform = installFakePlatform();
    bool hasInterstitial = true, hasVideo = true;
    /// "show 0", "hide 1", "video", or an interstitial's placement.
    std::vector<std::string> calls;
};

}  // namespace test
