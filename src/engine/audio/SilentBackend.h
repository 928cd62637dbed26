#pragma once

#include <optional>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Plays nothing, for as long in game time as each file would last.
class SilentBackend final : public AudioBackend {
public:
    std::unique_ptr<Voice> start(const std::string& file, bool loop, float volume) override;
    void preload(const std::string& file, std::function<void(bool)> done) override;
    void uncache(const std::string& file) override { durations_.erase(file); }
    void uncacheAll() override { durations_.clear(); }

private:
    std::optional<double> durationOf(const std::string& file);

    std::unordered_map<std::string, std::optional<double>> durations_;
};

}  // namespace engine
