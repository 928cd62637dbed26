/*
 * Stands in for a sound card by counting time. A file's length is read from its Ogg data once and
 * remembered, and each voice adds up the game time passed to `advance` until that length is
 * reached.
 */
#include "engine/audio/SilentBackend.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/base/Countdown.h"

namespace engine {
namespace {

class SilentVoice final : public Voice {
public:
    SilentVoice(double duration, bool loop) : duration_(duration), loop_(loop) {}

    void setPaused(bool /*paused*/) override {}
    void setVolume(float /*volume*/) override {}

    bool seek(float seconds) override {
        if (seconds >= duration_) return false;
        position_ = seconds;
        return true;
    }

    bool advance(float dt) override {
        position_ += dt;
        // The slack ends a sound whose steps add up to a hair less than its length. A loop never
        // ends.
        return loop_ || position_ + kTimeSlack < duration_;
    }

private:
    double duration_;
    bool loop_;
    double position_ = 0;
};

std::optional<double> readDuration(const std::string& file) {
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0) return std::nullopt;
    const double seconds = ov_time_total(&ogg, -1);
    ov_clear(&ogg);
    // `ov_time_total` answers with a negative code when it fails.
    return seconds > 0 ? std::optional(seconds) : std::nullopt;
}

}  // namespace

std::unique_ptr<Voice> SilentBackend::start(const std::string& file, bool loop, float /*volume*/) {
    const auto duration = durationOf(file);
    return duration ? std::make_unique<SilentVoice>(*duration, loop) : nullptr;
}

void SilentBackend::preload(const std::string& file, std::function<void(bool)> done) {
    done(durationOf(file).has_value());
}

std::optional<double> SilentBackend::durationOf(const std::string& file) {
    // A failure is remembered too, as an empty value, until the file is uncached.
    const auto [entry, isNew] = durations_.try_emplace(file);
    if (isNew) entry->second = readDuration(file);
    return entry->second;
}

}  // namespace engine
