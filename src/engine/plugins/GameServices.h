#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/base/Installable.h"
#include "engine/plugins/GameServicesListener.h"

namespace engine {

/// The platform's sign-in, leaderboards, achievements and saved games. Results go to the listener.
class GameServices : public Installable<GameServices> {
public:
    void setListener(GameServicesListener* listener) { listener_ = listener; }
    virtual void init() {}

    virtual void signIn(bool /*mayAskPlayer*/) {}
    virtual void signOut() {}
    virtual bool isSignedIn() { return false; }
    virtual std::string getPlayerId() { return {}; }
    virtual std::string getPlayerAccountField(const std::string& /*field*/) { return {}; }

    virtual void submitScore(const std::string& /*leaderboard*/, std::int64_t /*score*/) {}
    virtual void getMyScore(const std::string& /*leaderboard*/, int /*timeSpan*/, int /*collection*/) {}
    virtual void getPlayerCenteredScores(const std::string& /*leaderboard*/, int /*timeSpan*/, int /*collection*/,
                                         int /*entries*/) {}
    /// An empty id shows every leaderboard.
    virtual void showLeaderboard(const std::string& /*leaderboard*/) {}

    virtual void unlockAchievement(const std::string& /*achievement*/) {}
    virtual void incrementAchievement(const std::string& /*achievement*/, int /*steps*/) {}
    virtual void showAchievements() {}

    virtual void saveGameData(const std::string& /*name*/, const std::string& /*data*/) {}
    virtual void loadAllGameData() {}

protected:
    GameServicesListener* listener() const { return listener_; }

private:
    std::atomic<GameServicesListener*> listener_ = nullptr;
};

}  // namespace engine
