#pragma once

#include <functional>
#include <vector>

#include "desktop/platform/PlayerProfile.h"
#include "engine/plugins/GameServices.h"

namespace quorvane::desktop {

/// Game services for the one player at this computer, who is signed in without a question and always ranks first.
/// Results come in a later frame, as they would from a server. Main thread.
class LocalGameServices final : public engine::GameServices {
public:
    /// Reads the profile, and the achievements, in the game's own order, from the plug-ins' configuration.
    void init() override;

    void signIn(bool mayAskPlayer) override;
    void signOut() override;
    bool isSignedIn() override { return signedIn_; }
    std::string getPlayerId() override;
    /// Knows "player_id" and "display_name".
    std::string getPlayerAccountField(const std::string& field) override;

    void submitScore(const std::string& leaderboard, std::int64_t score) override;
    void getMyScore(const std::string& leaderboard, int timeSpan, int collection) override;
    void getPlayerCenteredScores(const std::string& leaderboard, int timeSpan, int collection, int entries) override;
    void showLeaderboard(const std::string& leaderboard) override;

    void unlockAchievement(const std::string& achievement) override;
    void incrementAchievement(const std::string& achievement, int steps) override;
    void showAchievements() override;

    void saveGameData(const std::string& name, const std::string& data) override;
    void loadAllGameData() override;

private:
    struct Achievement {
        std::string id;
        int steps;
    };
    struct Failure {
        int code;
        const char* text;
    };

    static constexpr Failure kSignedOut{1, "Not signed in"};
    static constexpr Failure kUnknown{2, "No such score or achievement"};
    static constexpr Failure kNotSaved{3, "The profile could not be written"};

    template <class Event, class... Args>
    void report(Event event, Args... args);
    /// Keeps the change only when it reached the disk.
    bool changeProfile(const std::function<void(PlayerProfile&)>& change);
    /// These answer null when all is well.
    const Failure* checkScore(const std::string& leaderboard) const;
    const Failure* advance(const std::string& achievement, int steps);
    const Achievement* findAchievement(const std::string& id) const;
    bool isUnlocked(const std::string& achievement) const;

    bool signedIn_ = false;
    PlayerProfile profile_;
    std::vector<Achievement> achievements_;
};

}  // namespace quorvane::desktop
