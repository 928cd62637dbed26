/*
 * Plays music and sound effects through AudioPlayer and keeps a list of started sounds for each of
 * the two channels. A sound passes lookUp, which applies the on and mute switches, and then start,
 * which adds its entry; stop or the finish callback takes the entry out through removeAudio. Fades
 * are scheduler tasks filed under the entry's key, so removing an entry ends its fade. The last
 * music entry is the current track; an earlier one can still be fading out.
 */
#include "app/AudioManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "engine/action/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Missing.h"
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr std::size_t kMaxEffects = 20;
constexpr int kKeyNumbers = 9999;
constexpr float kFadeStep = 0.1f;
/// A fade no longer than this is over at its first step.
constexpr float kInstantFade = 0.09f;

AudioPlayer& player() {
    return AudioPlayer::getInstance();
}

bool isPlaying(int audioId) {
    return player().getState(audioId) == AudioPlayer::State::playing;
}

}  // namespace

// stopAll comes first because it also unschedules the fades, which hold this object and call the
// player.
AudioManager::~AudioManager() {
    stopAll();
    player().uncacheAll();
    player().shutdown();
}

// The name is remembered even when lookUp refuses it, for instance while sound is off. Asking for
// the current track again does not restart it while it plays; if it is paused, it is rewound and
// resumed without a fade.
void AudioManager::playBgm(std::string_view name, float fadeInSeconds, float fadeOutSeconds) {
    screenMusic_ = name;
    const SmartAudioInfo* info = lookUp(music_, name);
    if (!info) return;
    if (!music_.playing.empty() && music_.playing.back().name == name) {
        const int current = music_.playing.back().audioId;
        if (isPlaying(current)) return;
        player().setPosition(current, 0);
        player().resume(current);
        return;
    }
    // Must come before start, since it works on the last entry, which would then be the new track.
    stopPlayingBgm(fadeOutSeconds);
    const SmartAudio* audio = start(music_, *info, true);
    if (audio && fadeInSeconds > 0) fadeIn(*audio, fadeInSeconds);
}

// Also forgets the remembered name, which playBgm keeps when it changes tracks through
// stopPlayingBgm.
void AudioManager::stopBgm(float fadeOutSeconds) {
    screenMusic_.clear();
    stopPlayingBgm(fadeOutSeconds);
}

void AudioManager::stopPlayingBgm(float fadeOutSeconds) {
    if (music_.playing.empty()) return;
    if (fadeOutSeconds > 0) {
        fadeOut(music_.playing.back(), fadeOutSeconds);
    } else {
        stop(music_.playing.back().audioId);
    }
}

void AudioManager::pauseBgm() {
    if (!music_.playing.empty()) player().pause(music_.playing.back().audioId);
}

void AudioManager::resumeBgm() {
    if (!music_.playing.empty()) player().resume(music_.playing.back().audioId);
}

// With 20 effects in the list, paused ones included, a further one is dropped. The finish callback
// frees the place of an effect that ends by itself; music is started looping and gets no such
// callback.
void AudioManager::playSfx(std::string_view name, bool loop) {
    if (effects_.playing.size() >= kMaxEffects) return;
    const SmartAudioInfo* info = lookUp(effects_, name);
    const SmartAudio* audio = info ? start(effects_, *info, loop) : nullptr;
    if (audio) player().setFinishCallback(audio->audioId, std::bind_front(&AudioManager::audioFinishCallback, this));
}

void AudioManager::stopSfx(std::string_view name) {
    // stop erases entries from effects_.playing, so the loop runs over ids and not over the
    // entries.
    for (const int id : effects_.playingIds(name)) stop(id);
}

void AudioManager::pauseSfx(std::string_view name) {
    for (const int id : effects_.playingIds(name)) player().pause(id);
}

void AudioManager::resumeSfx(std::string_view name) {
    for (const int id : effects_.playingIds(name)) player().resume(id);
}

void AudioManager::stopAll() {
    player().pauseAll();
    player().stopAll();
    // The lists are cleared whole below, without remove, so the fades have to be unscheduled here.
    Scheduler::getInstance().unscheduleAll(this);
    screenMusic_.clear();
    music_.playing.clear();
    effects_.playing.clear();
}

void AudioManager::pauseAll() {
    player().pauseAll();
}

void AudioManager::resumeAll() {
    player().resumeAll();
}

// The action runs later, when the caller's text behind the view may be gone, so it keeps its own
// copy of the name.
Action AudioManager::playBgmWithAction(std::string_view name, float fadeInSeconds, float fadeOutSeconds) {
    return call([=, this, kept = std::string(name)] { playBgm(kept, fadeInSeconds, fadeOutSeconds); });
}

Action AudioManager::stopBgmWithAction(float fadeOutSeconds) {
    return call([=, this] { stopBgm(fadeOutSeconds); });
}

Action AudioManager::playSfxWithAction(std::string_view name, bool loop) {
    return call([=, this, kept = std::string(name)] { playSfx(kept, loop); });
}

Action AudioManager::stopSfxWithAction(std::string_view name) {
    return call([this, kept = std::string(name)] { stopSfx(kept); });
}

// Null means "do not play": sound off, muted, channel off, unknown name or an entry without a
// file. Of these, only the unknown name is reported.
const SmartAudioInfo* AudioManager::lookUp(const Channel& channel, std::string_view name) const {
    if (!on_ || muted_ || !channel.on) return nullptr;
    const SmartAudioInfo* info = channel.find(name);
    if (!info) missing::report("sound", name);
    return info && !info->file.empty() ? info : nullptr;
}

// The result points into channel.playing, so use it before the list changes.
const SmartAudio* AudioManager::start(Channel& channel, const SmartAudioInfo& info, bool loop) {
    const int id = player().play(info.file, loop, channel.volume);
    // A refused sound never finishes, so it would hold its place in the list for good.
    if (id == AudioPlayer::kInvalidId) return nullptr;
    const char* kind = info.type == AudioType::music ? "bgm" : "sfx";
    // The key names this one playing sound for the scheduler, for example
    // "audio_key_bgm_theme_42".
    channel.playing.push_back(
        {info, id, fmt::format("audio_key_{}_{}_{}", kind, info.name, rng::below(kKeyNumbers)), loop});
    return &channel.playing.back();
}

// Raises the volume by dt / duration at each step: over 2 seconds, a step of 0.1 s adds 0.05.
// While the sound is paused the steps do nothing, so the fade goes on after a resume.
void AudioManager::fadeIn(const SmartAudio& audio, float duration) {
    player().setVolume(audio.audioId, 0);
    Scheduler::getInstance().schedule(this, audio.key, kFadeStep,
                                      [this, id = audio.audioId, key = audio.key, duration](float dt) {
                                          if (!isPlaying(id)) return;
                                          const float volume = player().getVolume(id);
                                          if (duration > kInstantFade && volume < 1) {
                                              player().setVolume(id, std::min(volume + dt / duration, 1.0f));
                                          } else {
                                              player().setVolume(id, 1);
                                              Scheduler::getInstance().unschedule(this, key);
                                          }
                                      });
}

// Starts from the present volume, and duration is the time for a fall from 1 to 0, so a sound at
// 0.5 is silent after half of it. The step that finds the volume at 0 stops the sound.
void AudioManager::fadeOut(const SmartAudio& audio, float duration) {
    Scheduler::getInstance().schedule(this, audio.key, kFadeStep, [this, id = audio.audioId, duration](float dt) {
        if (!isPlaying(id)) return;
        const float volume = player().getVolume(id);
        if (duration > kInstantFade && volume > 0) {
            player().setVolume(id, std::max(volume - dt / duration, 0.0f));
        } else {
            // Needs no unschedule here, as stop reaches remove, which ends this task by its key.
            stop(id);
        }
    });
}

// Takes the entry out itself instead of waiting for a finish callback, which music does not have.
void AudioManager::stop(int audioId) {
    player().stop(audioId);
    removeAudio(audioId);
}

void AudioManager::audioFinishCallback(int audioId, const std::string& /*file*/) {
    removeAudio(audioId);
}

// The id does not tell its channel, so both lists are tried.
void AudioManager::removeAudio(int audioId) {
    removeBgm(audioId);
    removeSfx(audioId);
}

// An id that is not in the list is ignored, so removing a sound twice does no harm. The task is
// unscheduled before the erase because the key lives in the entry.
void AudioManager::remove(Channel& channel, int audioId) {
    const auto found = std::ranges::find(channel.playing, audioId, &SmartAudio::audioId);
    if (found == channel.playing.end()) return;
    Scheduler::getInstance().unschedule(this, found->key);
    channel.playing.erase(found);
}

engine::Action sfxAction(std::string_view name) {
    return AudioManager::getInstance().playSfxWithAction(name);
}

}  // namespace quorvane
