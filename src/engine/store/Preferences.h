#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Outcome.h"

namespace engine {

class CommitThread;

/// Why the saved game does not reach the disk, in the terms that a player can do something about.
enum class SaveFailure { none, noSpace, noPermission, other };

/// The key/value store that holds the saved game. Values live in memory; what a frame changed reaches the disk
/// together or not at all, on a thread of the store's own. Until it is opened it works in memory alone.
/// Reading, writing and `commitNow` are safe from any thread.
class Preferences {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    static Preferences& getInstance();
    Preferences();
    ~Preferences();

    /// Replaces the values with those saved in `directory`, which is made if need be. Fails when it cannot be used
    /// or another game is running on it. A damaged file is set aside and the last good copy takes its place.
    [[nodiscard]] Outcome open(const std::string& directory);
    /// Replaces the values with those saved in `directory`, read without taking the directory from a game that runs on
    /// it, and never written back: for a game that cannot start, and still speaks its player's language. False, with
    /// no values, when there is nothing to read.
    bool peek(const std::string& directory);
    /// Commits, lets go of the directory and forgets the values. Answers what kept the last changes off the disk,
    /// or none when they reached it.
    SaveFailure close();

    std::optional<std::string> find(std::string_view key) const;
    Values all() const;

    /// Every value is kept as text; one that does not read as the type asked for gives the fallback.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;

    void setString(std::string_view key, std::string_view value);
    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void remove(std::string_view key);

    /// Asks for what was written to be saved soon. Every write is, so this costs nothing and never splits a frame.
    void flush() {}
    /// Sends what was written under `key` to the disk now, on the store's thread, instead of with the frame's other
    /// changes. For the few answers that a player must never be asked for twice, and are seldom given.
    void commitAtOnce(std::string_view key) { commitAtOnce({key}); }
    /// The same for values that only make sense together: they reach the disk in one commit.
    void commitAtOnce(std::initializer_list<std::string_view> keys);
    /// Sends everything written so far to the disk now, in one commit, and does not wait for it. For a moment whose
    /// changes the player has just seen paid for and that touch too many keys to name: whatever ends the game on the
    /// next frame keeps all of them.
    void commitWritten();

    /// The director's call after each frame. Commits fall due only here, paced by game time.
    void endFrame(float dt);
    /// Commits everything and waits for the disk, between frames: for going to the background and quitting.
    /// False when the write failed; it is tried again later.
    bool commitNow();
    /// Waits for the commits that are already due, and starts none.
    void waitForDueCommits();
    /// The commits that have fallen due. The same frames give the same count, however slow the disk.
    std::int64_t commitCount() const;
    /// What kept the last attempt off the disk, while the commits fail; none again once one succeeds.
    SaveFailure saveFailure() const;

private:
    /// For each key, its value or none when it is absent.
    using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

    /// The callers of these hold the lock.
    std::optional<std::string> current(std::string_view key) const;
    void rememberSaved(std::string_view key, std::optional<std::string> value);
    void submitChanges();
    void submit(Changes changes);
    std::shared_ptr<CommitThread> committer() const;

    mutable std::mutex mutex_;
    Values values_;
    /// For each key written since the last commit, what it held then.
    Changes saved_;
    double unsavedSeconds_ = 0;
    std::int64_t commitCount_ = 0;
    std::shared_ptr<CommitThread> committer_;
};

}  // namespace engine
