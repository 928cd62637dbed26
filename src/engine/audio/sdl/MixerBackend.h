#pragma once

#include <bitset>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/sdl/EffectCache.h"

namespace engine {

/// The sound card, through SDL_mixer. It streams one piece of music at a time: starting another ends the first.
class MixerBackend final : public AudioBackend {
public:
    /// Keeps the card open.
    class Device;

    /// Null when there is no sound card.
    static std::unique_ptr<MixerBackend> open();
    explicit MixerBackend(std::unique_ptr<Device> device);
    ~MixerBackend() override;

    /// Decodes every effect under `directory` in the background, so that no first play stalls a frame.
    void preloadEffects(const std::string& directory);

    std::unique_ptr<Voice> start(const std::string& file, bool loop, float volume) override;
    void preload(const std::string& file, std::function<void(bool)> done) override;
    void uncache(const std::string& file) override { effects_.erase(file); }
    void uncacheAll() override { effects_.clear(); }

private:
    class EffectVoice;
    class MusicVoice;

    std::unique_ptr<Device> device_;
    EffectCache effects_;
    /// A channel is its voice's until the voice goes, even if the sound has ended.
    std::bitset<kMaxVoices> channelsTaken_;
    const MusicVoice* streaming_ = nullptr;
};

}  // namespace engine
