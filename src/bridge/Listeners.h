#pragma once

#include <cstdint>
#include <string>

// How `Game` reports the platform's results to the screens. Every call is made on the main thread. A listener is
// borrowed: one that goes away clears its slot first.
namespace quorvane {

/// The results of the game services. A screen overrides those that it cares about.
class GameCenterListener {
public:
    virtual ~GameCenterListener() = default;

    /// One of `engine::connection`: 1000 signed in, 1001 signed out, 1002 error.
    virtual void onGameCenterConnectionStatusChanged(int /*status*/) {}

    virtual void onGameCenterScoreSubmitted(const std::string& /*leaderboard*/, std::int64_t /*score*/,
                                            bool /*bestEver*/, bool /*bestOfWeek*/, bool /*bestOfDay*/) {}
    virtual void onGameCenterScoreRetrieved(const std::string& /*leaderboard*/, int /*timeSpan*/, int /*collection*/,
                                            std::int64_t /*score*/) {}
    virtual void onGameCenterScoreRetrieveFailed(const std::string& /*leaderboard*/, int /*errorCode*/,
                                                 const std::string& /*error*/) {}
    /// `name` contains "GameCenter_Rank", as a rule followed by "_" and the leaderboard.
    virtual void onGameCenterRankRetrieved(const std::string& /*name*/, std::int64_t /*rank*/) {}
    virtual void onGameCenterRankRetrieveFailed(const std::string& /*leaderboard*/, int /*errorCode*/,
                                                const std::string& /*error*/) {}

    virtual void onGameCenterIncrementalAchievementUnlocked(const std::string& /*achievement*/) {}
    virtual void onGameCenterIncrementalAchievementStepped(const std::string& /*achievement*/, int /*steps*/) {}
    virtual void onGameCenterIncrementalAchievementStepFailed(const std::string& /*achievement*/, int /*errorCode*/,
                                                              const std::string& /*error*/) {}
    virtual void onGameCenterAchievementUnlocked(const std::string& /*achievement*/, bool /*newlyUnlocked*/) {}
    virtual void onGameCenterAchievementUnlockFailed(const std::string& /*achievement*/, int /*errorCode*/,
                                                     const std::string& /*error*/) {}
    virtual void onGameCenterAchievementsLoaded(const std::string& /*json*/) {}
    virtual void onGameCenterSetSteps(const std::string& /*achievement*/, double /*steps*/) {}
    virtual void onGameCenterSetStepsFailed(const std::string& /*achievement*/, int /*errorCode*/,
                                            const std::string& /*error*/) {}
    virtual void onGameCenterReveal(const std::string& /*achievement*/) {}
    virtual void onGameCenterRevealFailed(const std::string& /*achievement*/, int /*errorCode*/,
                                          const std::string& /*error*/) {}
};

class SocialShareListener {
public:
    virtual ~SocialShareListener() = default;
    virtual void onSocialShareSuccess() = 0;
    virtual void onSocialShareFailed() = 0;
};

class UserConsentListener {
public:
    virtual ~UserConsentListener() = default;
    virtual void onUserConsentResult(bool accepted) = 0;
};

/// Hears every named callback that has no listener of its own.
class CommonListener {
public:
    virtual ~CommonListener() = default;
    virtual void onCommonEvent(const std::string& name, const std::string& value) = 0;
};

/// No permission on this platform is answered later, so there is nothing to hear.
class PermissionListener {
public:
    virtual ~PermissionListener() = default;
};

class StoreReviewListener {
public:
    virtual ~StoreReviewListener() = default;
    virtual void onStoreReviewRated() = 0;
    virtual void onStoreReviewDeclined() = 0;
};

}  // namespace quorvane
