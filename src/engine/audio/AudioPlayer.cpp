/*
 * Keeps the list of sounds that are playing or paused and drives the back end behind them. `play`
 * starts a voice and files it under a new id, other calls look that id up, and `update` finds the
 * voices that have ended and reports them. One mutex guards the list, the ids and the back end. It
 * is not recursive, so a user's callback must not run under it. Voices must be destroyed before
 * the back end they came from.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>

#include "engine/audio/SilentBackend.h"
#include "engine/audio/sdl/MixerBackend.h"
#include "engine/base/Missing.h"
#include "engine/base/Scheduler.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

float clampVolume(float volume) {
    // Not a number fails the comparison and becomes 0.
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

}  // namespace

struct AudioPlayer::Playing {
    Sound sound;
    std::unique_ptr<Voice> voice;
    FinishCallback onFinish;

    void setState(State state) {
        sound.state = state;
        voice->setPaused(state == State::paused);
    }
};

AudioPlayer& AudioPlayer::getInstance() {
    // A union does not destroy its member.
    static union Immortal {
        Immortal() : player() {}
        ~Immortal() {}
        AudioPlayer player;
    } instance;
    return instance.player;
}

AudioPlayer::AudioPlayer() : backend_(std::make_unique<SilentBackend>()) {}

// Members go in reverse order, so `playing_` drops its voices before `backend_` goes. Defined
// here, where `Playing` is complete.
AudioPlayer::~AudioPlayer() = default;

bool AudioPlayer::openDevice() {
    // Closes any earlier device before a new one is opened, and leaves the silent back end in
    // place if that fails.
    shutdown();
    auto mixer = MixerBackend::open();
    if (!mixer) return false;
    mixer->preloadEffects(FileUtils::getInstance().assetRoot() + "sounds");

    const std::scoped_lock lock(mutex_);
    // Another thread may have started silent sounds since `shutdown` let go of the lock, and their
    // voices must go before the back end is replaced.
    playing_.clear();
    backend_ = std::move(mixer);
    return true;
}

void AudioPlayer::shutdown() {
    const std::scoped_lock lock(mutex_);
    playing_.clear();
    backend_ = std::make_unique<SilentBackend>();
}

int AudioPlayer::play(const std::string& path, bool loop, float volume) {
    const std::string file = FileUtils::getInstance().fullPath(path);
    const std::scoped_lock lock(mutex_);
    // This cap also promises the mixer a free channel: an effect holds one of its 32 for as long
    // as it is in this list.
    if (playing_.size() >= AudioBackend::kMaxVoices) return kInvalidId;

    auto voice = file.empty() ? nullptr : backend_->start(file, loop, clampVolume(volume));
    if (!voice) {
        missing::report("sound", path);
        return kInvalidId;
    }
    const int id = nextId_++;
    const Sound sound{id, path, loop, clampVolume(volume), State::playing};
    playing_.emplace(id, std::make_unique<Playing>(Playing{sound, std::move(voice)}));
    return id;
}

// The caller must hold `mutex_`, and the pointer is good only until it lets go.
AudioPlayer::Playing* AudioPlayer::find(int id) const {
    const auto entry = playing_.find(id);
    return entry != playing_.end() ? entry->second.get() : nullptr;
}

void AudioPlayer::stop(int id) {
    const std::scoped_lock lock(mutex_);
    // Destroying the voice is what silences it. The finish callback goes with it, uncalled.
    playing_.erase(id);
}

void AudioPlayer::pause(int id) {
    const std::scoped_lock lock(mutex_);
    if (Playing* playing = find(id)) playing->setState(State::paused);
}

void AudioPlayer::resume(int id) {
    const std::scoped_lock lock(mutex_);
    if (Playing* playing = find(id)) playing->setState(State::playing);
}

void AudioPlayer::stopAll() {
    const std::scoped_lock lock(mutex_);
    playing_.clear();
}

void AudioPlayer::pauseAll() {
    const std::scoped_lock lock(mutex_);
    for (const auto& [id, playing] : playing_) playing->setState(State::paused);
}

void AudioPlayer::resumeAll() {
    const std::scoped_lock lock(mutex_);
    for (const auto& [id, playing] : playing_) playing->setState(State::playing);
}

void AudioPlayer::setVolume(int id, float volume) {
    const std::scoped_lock lock(mutex_);
    if (Playing* playing = find(id)) {
        playing->sound.volume = clampVolume(volume);
        playing->voice->setVolume(playing->sound.volume);
    }
}

float AudioPlayer::getVolume(int id) const {
    const std::scoped_lock lock(mutex_);
    const Playing* playing = find(id);
    return playing != nullptr ? playing->sound.volume : 0;
}

AudioPlayer::State AudioPlayer::getState(int id) const {
    const std::scoped_lock lock(mutex_);
    const Playing* playing = find(id);
    return playing != nullptr ? playing->sound.state : State::stopped;
}

bool AudioPlayer::setPosition(int id, float seconds) {
    const std::scoped_lock lock(mutex_);
    const Playing* playing = find(id);
    return playing != nullptr && seconds >= 0 && playing->voice->seek(seconds);
}

void AudioPlayer::setFinishCallback(int id, FinishCallback callback) {
    const std::scoped_lock lock(mutex_);
    if (Playing* playing = find(id)) playing->onFinish = std::move(callback);
}

void AudioPlayer::preload(const std::string& path, std::function<void(bool)> done) {
    // May run on the back end's thread, or at once under `mutex_` with `SilentBackend`. Posting
    // `done` keeps it on the main thread and clear of the lock.
    auto report = [path, done = std::move(done)](bool loaded) {
        if (!loaded) missing::report("sound", path);
        if (done) Scheduler::getInstance().post([done, loaded] { done(loaded); });
    };
    const std::string file = FileUtils::getInstance().fullPath(path);
    if (file.empty()) return report(false);
    const std::scoped_lock lock(mutex_);
    backend_->preload(file, std::move(report));
}

void AudioPlayer::uncache(const std::string& path) {
    const std::string file = FileUtils::getInstance().fullPath(path);
    const std::scoped_lock lock(mutex_);
    std::erase_if(playing_, [&](const auto& entry) { return entry.second->sound.path == path; });
    backend_->uncache(file);
}

void AudioPlayer::uncacheAll() {
    const std::scoped_lock lock(mutex_);
    playing_.clear();
    backend_->uncacheAll();
}

void AudioPlayer::update(float dt) {
    std::vector<std::unique_ptr<Playing>> ended;
    {
        const std::scoped_lock lock(mutex_);
        for (auto& [id, playing] : playing_) {
            if (playing->sound.state == State::paused || playing->voice->advance(dt)) continue;
            // The voice goes while the lock is held, as another thread could replace the back end
            // straight after.
            playing->voice.reset();
            // Leaves a null pointer in the map, which the loop below erases before the lock is
            // released; erasing here would break the iteration.
            ended.push_back(std::move(playing));
        }
        for (const auto& playing : ended) playing_.erase(playing->sound.id);
    }
    // Called without the lock, so a callback may itself call `play` or `stop`.
    for (const auto& playing : ended)
        if (playing->onFinish) playing->onFinish(playing->sound.id, playing->sound.path);
}

std::vector<AudioPlayer::Sound> AudioPlayer::sounds() const {
    const std::scoped_lock lock(mutex_);
    std::vector<Sound> all;
    all.reserve(playing_.size());
    for (const auto& [id, playing] : playing_) all.push_back(playing->sound);
    return all;
}

}  // namespace engine
