#pragma once

#include "engine/base/Log.h"
#include "engine/plugins/Attribution.h"

namespace quorvane::desktop {

/// Logs its events and sends nothing. A desktop is never opened through a deep link.
class LoggedAttribution final : public engine::Attribution {
public:
    void start() override { engine::log::debug("Attribution: started"); }
    void didEnterBackground() override { engine::log::debug("Attribution: in the background"); }
    void logEvent(const std::string& name, const Parameters& parameters) override {
        std::string line = name;
        for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, value);
        engine::log::info("Attribution: {}", line);
    }
};

}  // namespace quorvane::desktop
