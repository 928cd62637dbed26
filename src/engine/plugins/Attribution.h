#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Installable.h"

namespace engine {

struct DeepLink {
    std::string mediaSource;
    std::string campaign;
};

struct DeepLinkResult {
    static constexpr int kFound = 0;

    int status = kFound;
    std::optional<DeepLink> deepLink;
};

/// The SDK that learns which advertisement led to an install.
class Attribution : public Installable<Attribution> {
public:
    /// Runs on a thread of the SDK.
    using DeepLinkCallback = std::function<void(const DeepLinkResult&)>;

    using Parameters = std::map<std::string, std::string>;
    /// The parameter that counts what an event is about.
    static constexpr const char* kQuantity = "quantity";

    virtual void setDeveloperKey(const std::string& /*key*/) {}
    virtual void setDeepLinkCallback(const DeepLinkCallback&) {}
    /// At launch, and again at every return to the foreground.
    virtual void start() {}
    virtual void didEnterBackground() {}
    virtual void logEvent(const std::string& /*name*/, const Parameters& = {}) {}
};

}  // namespace engine
