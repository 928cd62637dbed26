#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Fwd.h"

namespace quorvane {

enum class AudioType { music, effect };

/// An entry of the sound table.
struct SmartAudioInfo {
    AudioType type;
    std::string name;
    std::string file;
};

/// A sound that was started.
struct SmartAudio : SmartAudioInfo {
    int audioId;
    /// Names its fade in the scheduler.
    std::string key;
    bool loop;
};

/// Plays music and effects by the names of SoundNames.h. Main thread, except `pauseAll` and `resumeAll`.
/// Where an operation takes an optional name, none means every sound of that kind.
class AudioManager {
public:
    static AudioManager& getInstance();
    ~AudioManager();

    /// Adds the file's sounds to the table; false when it is not a JSON object.
    bool loadConfigFile(const std::string& path);

    /// Loops the music in place of the current one, which goes on if it is the same. Until the next request it is the
    /// music of the screen that is showing, even while nothing can be heard.
    void playBgm(std::string_view name, float fadeInSeconds = 0, float fadeOutSeconds = 0);
    /// The screen wants silence, as it does after `stopAll`.
    void stopBgm(float fadeOutSeconds = 0);
    void pauseBgm();
    void resumeBgm();

    /// Dropped while 20 effects are playing.
    void playSfx(std::string_view name, bool loop = false);
    /// A name means the oldest effect of that name only.
    void stopSfx(std::string_view name = {});
    void pauseSfx(std::string_view name = {});
    void resumeSfx(std::string_view name = {});

    void stopAll();
    void pauseAll();
    void resumeAll();

    /// The switches are stored. Turning one off stops its sounds; turning it on starts none.
    void setAudio(bool on);
    void setBgm(bool on);
    void setSfx(bool on);
    bool getAudio() const { return on_; }
    bool getBgm() const { return music_.on; }
    bool getSfx() const { return effects_.on; }
    /// Like switching off and on again, but behind the player's back: nothing is stored, and the switches stay.
    /// Unmuting fades in the music of the screen that is showing by then, whatever it was when muted.
    void setMuted(bool muted);

    void setVolume(float volume, bool save);
    void setBgmVolume(float volume, bool save);
    void setSfxVolume(float volume, bool save);
    float getVolume() const { return volume_; }
    float getBgmVolume() const { return music_.volume; }
    float getSfxVolume() const { return effects_.volume; }

    void preloadAll();
    void preloadBgm(std::string_view name = {});
    void preloadSfx(std::string_view name = {});

    /// The plain operations as actions, for any node to run.
    engine::Action playBgmWithAction(std::string_view name, float fadeInSeconds = 0, float fadeOutSeconds = 0);
    engine::Action stopBgmWithAction(float fadeOutSeconds = 0);
    engine::Action playSfxWithAction(std::string_view name, bool loop = false);
    engine::Action stopSfxWithAction(std::string_view name = {});

private:
    /// What music and effects each have.
    struct Channel {
        Channel(std::string_view switchName, std::string_view volumeName);

        const SmartAudioInfo* find(std::string_view name) const;
        /// The ids of the oldest playing sound of that name, or of all.
        std::vector<int> playingIds(std::string_view name) const;
        void setVolume(float value, bool save);
        void preload(std::string_view name) const;

        std::string_view switchKey, volumeKey;
        bool on;
        float volume;
        std::vector<SmartAudioInfo> table;
        /// Oldest first.
        std::vector<SmartAudio> playing;
    };

    AudioManager();

    const SmartAudioInfo* lookUp(const Channel& channel, std::string_view name) const;
    const SmartAudio* start(Channel& channel, const SmartAudioInfo& info, bool loop);
    /// Stops what plays without changing what the screen asked for.
    void stopPlayingBgm(float fadeOutSeconds = 0);
    void fadeIn(const SmartAudio& audio, float duration);
    void fadeOut(const SmartAudio& audio, float duration);
    void stop(int audioId);
    void audioFinishCallback(int audioId, const std::string& file);
    /// Forgets the sound and ends its fade.
    void removeAudio(int audioId);
    void removeBgm(int audioId) { remove(music_, audioId); }
    void removeSfx(int audioId) { remove(effects_, audioId); }
    void remove(Channel& channel, int audioId);
    /// Nothing waits for a preload: a file that failed is reported when it is played.
    static void preloadCallback(bool /*loaded*/) {}

    bool on_;
    bool muted_ = false;
    /// The music that the game asked for last, and did not stop; empty for silence.
    std::string screenMusic_;
    float volume_;
    Channel music_, effects_;
};

/// Plays an effect once.
inline void playSfx(std::string_view name) {
    AudioManager::getInstance().playSfx(name);
}

/// The same, as a step of an action.
engine::Action sfxAction(std::string_view name);

}  // namespace quorvane
