#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace test {

/// Collects the log's lines, from any thread, for as long as it lives.
class LogCapture {
public:
    LogCapture() {
        engine::log::setSink([this](engine::log::Level, std::string_view line) {
            const std::scoped_lock lock(mutex_);
            lines_.emplace_back(line);
        });
    }
    ~LogCapture() { engine::log::setSink({}); }

    /// The number of lines that contain `text`.
    std::ptrdiff_t count(std::string_view text) const {
        const std::scoped_lock lock(mutex_);
        return std::ranges::count_if(lines_, [&](const auto& line) { return line.find(text) != std::string::npos; });
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace test
