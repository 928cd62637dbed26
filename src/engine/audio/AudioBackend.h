#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// One sound that is playing. It stops when the object goes.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void setPaused(bool paused) = 0;
    virtual void setVolume(float volume) = 0;
    virtual bool seek(float seconds) = 0;
    /// Lets `dt` of unpaused game time pass; false once the sound has reached its end.
    virtual bool advance(float dt) = 0;
};

/// What turns files into sound. Files are named by their full paths, and the player makes one call at a time.
class AudioBackend {
public:
    static constexpr int kMaxVoices = 32;

    static bool isMusic(std::string_view file) { return file.find("/sounds/music/") != std::string_view::npos; }

    virtual ~AudioBackend() = default;

    /// Null for a file that cannot be played. A voice must go before its back end does.
    virtual std::unique_ptr<Voice> start(const std::string& file, bool loop, float volume) = 0;
    /// `done` may be called on any thread.
    virtual void preload(const std::string& file, std::function<void(bool)> done) = 0;
    virtual void uncache(const std::string& file) = 0;
    virtual void uncacheAll() = 0;
};

}  // namespace engine
