#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioBackend;

/// Plays Ogg files: those under "sounds/music/" are streamed, the others mixed from memory. Until a device is opened
/// it is silent, and sounds last their length in game time. Safe from any thread; callbacks run on the main one.
/// It is never destroyed, so a service may still call it while the process exits.
class AudioPlayer {
public:
    static constexpr int kInvalidId = -1;

    /// `stopped` is also the state of an id that has finished or never was.
    enum class State { stopped, playing, paused };
    using FinishCallback = std::function<void(int id, const std::string& path)>;

    struct Sound {
        int id;
        std::string path;
        bool loop;
        float volume;
        State state;
    };

    static AudioPlayer& getInstance();
    AudioPlayer();
    ~AudioPlayer();

    /// Moves to the sound card; false when there is none. Call `shutdown` before the host lets go of SDL.
    bool openDevice();
    /// Stops everything, closes the device and is silent again.
    void shutdown();

    /// The new sound's id, or `kInvalidId` for a missing or broken file or when too many are playing.
    int play(const std::string& path, bool loop = false, float volume = 1);
    void stop(int id);
    void pause(int id);
    void resume(int id);
    void stopAll();
    void pauseAll();
    void resumeAll();

    /// From 0 to 1.
    void setVolume(int id, float volume);
    float getVolume(int id) const;
    State getState(int id) const;
    bool setPosition(int id, float seconds);
    /// Called when the sound reaches its end; not when it is stopped.
    void setFinishCallback(int id, FinishCallback callback);

    /// Gets the file ready in the background. `done` is posted to the main thread with the result.
    void preload(const std::string& path, std::function<void(bool)> done = {});
    /// Stops the file's sounds and frees its memory.
    void uncache(const std::string& path);
    void uncacheAll();

    /// The director's step: reports the sounds that have ended.
    void update(float dt);
    /// What is playing or paused, oldest first.
    std::vector<Sound> sounds() const;

private:
    struct Playing;

    Playing* find(int id) const;

    mutable std::mutex mutex_;
    std::unique_ptr<AudioBackend> backend_;
    std::map<int, std::unique_ptr<Playing>> playing_;
    int nextId_ = 0;
};

}  // namespace engine
