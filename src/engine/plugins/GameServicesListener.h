/*
 * Defines how a `GameServices` plug-in reports back on the connection, scores, achievements and
 * saved games. The callbacks are pure virtual, so a listener must implement them all, even those
 * it ignores. Results about a leaderboard or an achievement carry its id, since they arrive apart
 * from the call that asked. Many come in pairs, one method for success and one with an error code
 * and text.
 */
#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// The values of `onConnectionStatusChanged`.
namespace connection {
// Plain integers, because the callback takes an `int`; a listener should expect values besides
// these three to be possible.
inline constexpr int kSignedIn = 1000, kSignedOut = 1001, kError = 1002;
}

// Both strings know their length, so zero bytes in `data` do not end it.
struct SavedGame {
    std::string name;
    std::string data;  ///< Raw bytes.
};

/// Hears the results of `GameServices`, possibly on a thread of the plug-in.
class GameServicesListener {
public:
    // `GameServices` keeps only a raw pointer and never deletes the listener, so whoever owns it
    // must keep it alive while it is set.
    virtual ~GameServicesListener() = default;

    virtual void onConnectionStatusChanged(int status) = 0;

    virtual void onScoreSubmitted(const std::string& leaderboard, std::int64_t score, bool bestEver, bool bestOfWeek,
                                  bool bestOfDay) = 0;
    // `timeSpan` and `collection` have the same types and order as in `GameServices::getMyScore`,
    // and tell apart queries on one leaderboard.
    virtual void onMyScore(const std::string& leaderboard, int timeSpan, int collection, std::int64_t score) = 0;
    virtual void onMyScoreError(const std::string& leaderboard, int timeSpan, int collection, int errorCode,
                                const std::string& error) = 0;
    /// `json` is an array with an object for each entry.
    virtual void onPlayerCenteredScores(const std::string& leaderboard, int timeSpan, int collection,
                                        const std::string& json) = 0;
    virtual void onPlayerCenteredScoresError(const std::string& leaderboard, int timeSpan, int collection,
                                             int errorCode, const std::string& error) = 0;

    virtual void onIncrementalAchievementUnlocked(const std::string& achievement) = 0;
    // The steps are a `double` here, although `incrementAchievement` takes an `int`.
    virtual void onIncrementalAchievementStep(const std::string& achievement, double steps) = 0;
    virtual void onIncrementalAchievementStepError(const std::string& achievement, double steps, int errorCode,
                                                   const std::string& error) = 0;
    virtual void onAchievementUnlocked(const std::string& achievement, bool newlyUnlocked) = 0;
    virtual void onAchievementUnlockError(const std::string& achievement, int errorCode, const std::string& error) = 0;
    virtual void onAchievementsLoaded(bool reloaded, const std::string& json) = 0;
    virtual void onSetSteps(const std::string& achievement, double steps) = 0;
    virtual void onSetStepsError(const std::string& achievement, double steps, int errorCode,
                                 const std::string& error) = 0;
    virtual void onReveal(const std::string& achievement) = 0;
    virtual void onRevealError(const std::string& achievement, int errorCode, const std::string& error) = 0;

    // The name of the saved game is not passed, so a listener that needs it must remember what it
    // saved.
    virtual void onSaveGameData(bool success, const std::string& error) = 0;
    /// Once for each saved game, then once with null; `error` is empty unless the load failed.
    virtual void onLoadGameData(const SavedGame* game, const std::string& error) = 0;
};

}  // namespace engine
