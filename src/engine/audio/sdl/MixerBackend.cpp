/*
 * Plays sound through SDL_mixer. `open` sets up the device or gives up, and `start` picks one of
 * two voices by the file's path. An effect takes a channel of its own and plays a decoded chunk
 * from the cache; music goes to the mixer's single stream, which the newest `MusicVoice` holds.
 * The voices record what they hold in `channelsTaken_` and `streaming_`, so the back end must
 * outlive them.
 */
#include "engine/audio/sdl/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Owned.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kFrameBytes = kStereo * sizeof(Sint16);
constexpr int kBufferFrames = 1024;
constexpr int kForever = -1;

using Music = Owned<Mix_Music, Mix_FreeMusic>;

Music loadMusic(const std::string& file) {
    const std::scoped_lock decoder(EffectCache::decoding());
    return Music(Mix_LoadMUS(file.c_str()));
}

// Takes 0 to 1: 0.5 becomes 64 of 128.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

class MixerBackend::Device {
public:
    Device() : hasAudio_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // No change of format is allowed: SDL converts for the card, and a position in a chunk stays easy to find.
        isOpen_ = hasAudio_ && Mix_Init(MIX_INIT_OGG) != 0 &&
                  Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0;
        if (isOpen_) Mix_AllocateChannels(kMaxVoices);
    }

    ~Device() {
        if (isOpen_) Mix_CloseAudio();
        Mix_Quit();
        if (hasAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return isOpen_; }

private:
    bool hasAudio_;
    bool isOpen_ = false;
};

class MixerBackend::EffectVoice final : public Voice {
public:
    // Takes the lowest free channel; the player's limit on voices means that there is one. `rest_`
    // copies the chunk's header, not its samples, so `chunk_` is kept to hold them alive.
    EffectVoice(MixerBackend& mixer, EffectCache::Chunk chunk, bool loop, float volume)
        : mixer_(mixer), chunk_(std::move(chunk)), rest_(*chunk_), loop_(loop) {
        while (mixer_.channelsTaken_.test(channel_)) ++channel_;
        mixer_.channelsTaken_.set(channel_);
        setVolume(volume);
        // Gives the channel its chunk. An empty one is refused, and `advance` then reports the
        // end.
        seek(0);
    }

    ~EffectVoice() override {
        // The mixer reads `rest_` on its own thread, so the channel must be halted before that
        // goes or another voice takes the number.
        Mix_HaltChannel(channel_);
        mixer_.channelsTaken_.reset(channel_);
    }

    void setPaused(bool paused) override { paused ? Mix_Pause(channel_) : Mix_Resume(channel_); }
    void setVolume(float volume) override { Mix_Volume(channel_, mixerVolume(volume)); }
    bool advance(float /*dt*/) override { return Mix_Playing(channel_) != 0; }

    /// A channel always plays a chunk from its start, so it is given the rest as a chunk. A loop can only rewind.
    bool seek(float seconds) override {
        // Cut to whole frames, or left and right could swap: 0.5 s is 22050 frames, or byte 88200.
        const double offset = std::floor(static_cast<double>(seconds) * kSampleRate) * kFrameBytes;
        if (offset >= chunk_->alen || (loop_ && offset > 0)) return false;
        // Playing a chunk clears the pause, so it is noted here and set again below.
        const bool paused = Mix_Paused(channel_) != 0;
        Mix_HaltChannel(channel_);
        rest_.abuf = chunk_->abuf + static_cast<Uint32>(offset);
        rest_.alen = chunk_->alen - static_cast<Uint32>(offset);
        Mix_PlayChannel(channel_, &rest_, loop_ ? kForever : 0);
        setPaused(paused);
        return true;
    }

private:
    MixerBackend& mixer_;
    EffectCache::Chunk chunk_;
    Mix_Chunk rest_;
    bool loop_;
    int channel_ = 0;
};

class MixerBackend::MusicVoice final : public Voice {
public:
    // Takes the stream from any earlier music. That voice's calls then do nothing, and its
    // `advance` returns false, so the player reports it as ended.
    MusicVoice(MixerBackend& mixer, Music music, bool loop, float volume) : mixer_(mixer), music_(std::move(music)) {
        Mix_HaltMusic();
        mixer_.streaming_ = this;
        setVolume(volume);
        Mix_PlayMusic(music_.get(), loop ? kForever : 1);
    }

    ~MusicVoice() override {
        // A voice that lost the stream must not clear its successor's claim.
        if (isStreaming()) mixer_.streaming_ = nullptr;
    }

    void setPaused(bool paused) override {
        if (isStreaming()) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

    void setVolume(float volume) override {
        if (isStreaming()) Mix_VolumeMusic(mixerVolume(volume));
    }

    bool seek(float seconds) override { return isStreaming() && Mix_SetMusicPosition(seconds) == 0; }
    bool advance(float /*dt*/) override { return isStreaming() && Mix_PlayingMusic() != 0; }

private:
    bool isStreaming() const { return mixer_.streaming_ == this; }

    MixerBackend& mixer_;
    Music music_;
};

std::unique_ptr<MixerBackend> MixerBackend::open() {
    auto device = std::make_unique<Device>();
    if (device->isOpen()) return std::make_unique<MixerBackend>(std::move(device));
    // Logged while `device` still exists, since closing it could replace the error.
    log::info("playing without sound: {}", SDL_GetError());
    return nullptr;
}

MixerBackend::MixerBackend(std::unique_ptr<Device> device) : device_(std::move(device)) {}

MixerBackend::~MixerBackend() = default;

void MixerBackend::preloadEffects(const std::string& directory) {
    std::error_code ignored;
    // The cache goes by the exact path, so `directory` must be spelled as in the full paths that
    // `start` gets. If it cannot be opened, nothing is queued.
    for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(directory, ignored))
        if (file.extension() == ".ogg" && !isMusic(file.native())) effects_.preload(file, {});
}

std::unique_ptr<Voice> MixerBackend::start(const std::string& file, bool loop, float volume) {
    if (isMusic(file)) {
        Music music = loadMusic(file);
        return music ? std::make_unique<MusicVoice>(*this, std::move(music), loop, volume) : nullptr;
    }
    EffectCache::Chunk chunk = effects_.get(file);
    return chunk ? std::make_unique<EffectVoice>(*this, std::move(chunk), loop, volume) : nullptr;
}

void MixerBackend::preload(const std::string& file, std::function<void(bool)> done) {
    // Music is not cached: it is opened only to see whether it can be, and `done` runs before this
    // returns.
    if (isMusic(file)) return done(loadMusic(file) != nullptr);
    effects_.preload(file, std::move(done));
}

}  // namespace engine
