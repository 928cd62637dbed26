/*
 * Holds the sound settings for music and effects, and the tables that turn sound names into files.
 * The settings are read from Preferences when the manager is first asked for; the switch setters
 * write a change back at once, the volume setters if told to save. The master switch and volume
 * have keys of their own and take effect by being pushed down into both channels. Muting stops the
 * sound but leaves the stored settings alone.
 */
#include <algorithm>

#include "app/AudioManager.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Scheduler.h"
#include "engine/data/Json.h"
#include "engine/files/FileUtils.h"
#include "engine/store/Preferences.h"

namespace quorvane {

using namespace engine;

namespace {

// These are the device's settings, not part of the game, and are stored in the clear.
constexpr std::string_view kMasterSwitch = "KEY_AUDIO", kMasterVolume = "KEY_AUDIO_VOLUME";
constexpr std::string_view kMusicSwitch = "KEY_AUDIO_BGM", kMusicVolume = "KEY_AUDIO_BGM_VOLUME";
constexpr std::string_view kEffectsSwitch = "KEY_AUDIO_SFX", kEffectsVolume = "KEY_AUDIO_SFX_VOLUME";
/// Music that comes back after an ad fades in, as the stage music does.
constexpr float kReturningMusicFadeSeconds = 1;

Preferences& preferences() {
    return Preferences::getInstance();
}

/// False when the switch already stood that way.
bool turn(bool& current, bool on, std::string_view key) {
    if (current == on) return false;
    current = on;
    preferences().setBool(key, on);
    preferences().flush();
    return true;
}

void storeVolume(std::string_view key, float volume) {
    preferences().setFloat(key, volume);
    preferences().flush();
}

// Appends to the table, skipping an entry that lacks a name or a file. A second config adds to the
// first, and where both hold a name, find returns the earlier entry.
void readEntries(const Json& list, AudioType type, std::vector<SmartAudioInfo>& table) {
    for (const Json& entry : list.elements()) {
        const auto name = entry["name"].asString();
        const auto file = entry["file"].asString();
        if (name && file) table.push_back({type, *name, *file});
    }
}

}  // namespace

AudioManager& AudioManager::getInstance() {
    static AudioManager instance;
    return instance;
}

AudioManager::AudioManager()
    : on_(preferences().getBool(kMasterSwitch, true)),
      volume_(preferences().getFloat(kMasterVolume, 1)),
      music_(kMusicSwitch, kMusicVolume),
      effects_(kEffectsSwitch, kEffectsVolume) {
    Scheduler::getInstance();  // made first, it is still there for the destructor
}

bool AudioManager::loadConfigFile(const std::string& path) {
    const Json config = Json::parse(FileUtils::getInstance().readText(path));
    if (!config.isObject()) return false;
    readEntries(config["BGM"], AudioType::music, music_.table);
    readEntries(config["SFX"], AudioType::effect, effects_.table);
    return true;
}

// Stops here when the master already stands that way, even if a channel differs. A real change
// overwrites both channel switches, so music switched off on its own comes on again with the
// master.
void AudioManager::setAudio(bool on) {
    if (!turn(on_, on, kMasterSwitch)) return;
    setBgm(on);
    setSfx(on);
}

void AudioManager::setBgm(bool on) {
    // turn has to come first, since it stores the new state as well as telling whether it changed.
    // Switching on just records the choice and starts no music.
    if (turn(music_.on, on, music_.switchKey) && !on) stopPlayingBgm();
}

void AudioManager::setSfx(bool on) {
    if (turn(effects_.on, on, effects_.switchKey) && !on) stopSfx();
}

void AudioManager::setMuted(bool muted) {
    muted_ = muted;
    if (muted) {
        stopPlayingBgm();
        stopSfx();
    } else if (!screenMusic_.empty()) {
        playBgm(std::string(screenMusic_), kReturningMusicFadeSeconds);
    }
}

void AudioManager::setVolume(float volume, bool save) {
    volume_ = volume;
    setBgmVolume(volume, save);
    setSfxVolume(volume, save);
    if (save) storeVolume(kMasterVolume, volume);
}

void AudioManager::setBgmVolume(float volume, bool save) {
    music_.setVolume(volume, save);
}

void AudioManager::setSfxVolume(float volume, bool save) {
    effects_.setVolume(volume, save);
}

void AudioManager::preloadAll() {
    preloadBgm();
    preloadSfx();
}

void AudioManager::preloadBgm(std::string_view name) {
    music_.preload(name);
}

void AudioManager::preloadSfx(std::string_view name) {
    effects_.preload(name);
}

// Members are initialised in the order of their declaration, so both keys must be declared ahead
// of on and volume, which use them to read the stored values.
AudioManager::Channel::Channel(std::string_view switchName, std::string_view volumeName)
    : switchKey(switchName),
      volumeKey(volumeName),
      on(preferences().getBool(switchKey, true)),
      volume(preferences().getFloat(volumeKey, 1)) {}

// The pointer leads into table, so it must not be kept across a load, which may move the entries.
const SmartAudioInfo* AudioManager::Channel::find(std::string_view name) const {
    const auto found = std::ranges::find(table, name, &SmartAudioInfo::name);
    return found != table.end() ? &*found : nullptr;
}

// An empty name asks for the ids of all playing sounds; a given name yields the first match alone,
// or an empty list.
std::vector<int> AudioManager::Channel::playingIds(std::string_view name) const {
    std::vector<int> ids;
    for (const SmartAudio& audio : playing) {
        if (name.empty()) {
            ids.push_back(audio.audioId);
        } else if (audio.name == name) {
            return {audio.audioId};
        }
    }
    return ids;
}

void AudioManager::Channel::setVolume(float value, bool save) {
    volume = value;
    for (const SmartAudio& audio : playing) AudioPlayer::getInstance().setVolume(audio.audioId, value);
    if (save) storeVolume(volumeKey, value);
}

void AudioManager::Channel::preload(std::string_view name) const {
    if (name.empty()) {
        for (const SmartAudioInfo& info : table) AudioPlayer::getInstance().preload(info.file, preloadCallback);
    } else if (const SmartAudioInfo* info = find(name)) {
        AudioPlayer::getInstance().preload(info->file, preloadCallback);
    }
}

}  // namespace quorvane
