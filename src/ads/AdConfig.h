#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

/// Where the ad configuration keeps each value. One that is missing, or is no text, is not configured.
namespace quorvane::adConfig {

/// A value that a network has once.
struct Key {
    std::string_view network, member;

    std::optional<std::string> in(const engine::Json& config) const { return config[network][member].asString(); }
};

/// A value of every named entry in one of a network's lists.
struct Entry {
    std::string_view network, list, member;

    std::optional<std::string> in(const engine::Json& config, std::string_view name) const {
        return config[network][list][name][member].asString();
    }
};

inline constexpr Key kAnyThinkAppId{"anythink", "appid"};
inline constexpr Key kAnyThinkAppKey{"anythink", "appkey"};
inline constexpr Entry kAnyThinkBanner{"anythink", "banners", "placement"};
inline constexpr Entry kAnyThinkInterstitial{"anythink", "interstitials", "placement"};
inline constexpr Entry kAnyThinkVideo{"anythink", "videos", "placement"};

inline constexpr Entry kAdfurikunInterstitial{"adfurikun", "interstitials", "appid"};
inline constexpr Entry kAdfurikunVideo{"adfurikun", "videos", "appid"};
inline constexpr Entry kAdfurikunNativeVideo{"adfurikun", "nativevideos", "appid"};

inline constexpr Entry kNendSpot{"nend", "interstitials", "spotid"};
inline constexpr Entry kNendApiKey{"nend", "interstitials", "apikey"};

inline constexpr Key kIronSourceAppKey{"ironsource", "appkey"};
inline constexpr Entry kIronSourceBanner{"ironsource", "banners", "placement"};

// The names of the entries that the game asks for.
inline constexpr const char* kDefault = "default";
inline constexpr const char* kNendVideo = "video";
inline constexpr const char* kNendFullBoard = "fullboard";

}  // namespace quorvane::adConfig
