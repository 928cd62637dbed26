/*
 * Receives the plug-in's answers. Game-center results go to gameCenterListener through
 * postIfListening, so the listener runs on the main thread and an answer nobody waits for is
 * dropped. Saved-game results go straight to DataManager on the calling thread. A score answer can
 * also start the rank query that getLeaderboardRanking left pending, and its reply then arrives in
 * onPlayerCenteredScores.
 */
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/platform/PostToListener.h"
#include "app/platform/RankQuery.h"
#include "bridge/CallbackNames.h"
#include "bridge/Listeners.h"
#include "engine/base/Saturate.h"

namespace quorvane {

using Listener = GameCenterListener;

// Ends the wait that signInGameCenter began, whatever the status says, and does so before the
// listener is told.
void Game::onConnectionStatusChanged(int status) {
    processing = false;
    postIfListening(gameCenterListener, &Listener::onGameCenterConnectionStatusChanged, status);
}

void Game::onScoreSubmitted(const std::string& leaderboard, std::int64_t score, bool bestEver, bool bestOfWeek,
                            bool bestOfDay) {
    // From now on getLeaderboardRanking queries straight away instead of submitting a 0 first.
    scoreSubmitted = true;
    // exchange reads and clears the flag in one step, so one pending request leads to one query
    // even if two submissions are reported together. The listener gets no score event for this
    // submission, since it was made only to obtain a rank.
    if (rankingPending.exchange(false)) return rank::query(leaderboard);
    postIfListening(gameCenterListener, &Listener::onGameCenterScoreSubmitted, leaderboard, score, bestEver, bestOfWeek,
                    bestOfDay);
}

void Game::onMyScore(const std::string& leaderboard, int timeSpan, int collection, std::int64_t score) {
    postIfListening(gameCenterListener, &Listener::onGameCenterScoreRetrieved, leaderboard, timeSpan, collection,
                    score);
}

void Game::onMyScoreError(const std::string& leaderboard, int, int, int errorCode, const std::string& error) {
    postIfListening(gameCenterListener, &Listener::onGameCenterScoreRetrieveFailed, leaderboard, errorCode, error);
}

void Game::onPlayerCenteredScores(const std::string& leaderboard, int, int, const std::string& json) {
    // Same form of name as in onCommonCallback, which looks for kRank inside it. For a leaderboard
    // "weekly" it is kRank followed by "_weekly".
    const std::string name = std::string(callbacks::kRank) + "_" + leaderboard;
    // A reply from which no rank can be read causes no event.
    if (const auto found = rank::fromReply(json))
        postIfListening(gameCenterListener, &Listener::onGameCenterRankRetrieved, name, *found);
}

void Game::onPlayerCenteredScoresError(const std::string& leaderboard, int, int, int errorCode,
                                       const std::string& error) {
    postIfListening(gameCenterListener, &Listener::onGameCenterRankRetrieveFailed, leaderboard, errorCode, error);
}

void Game::onIncrementalAchievementUnlocked(const std::string& achievement) {
    postIfListening(gameCenterListener, &Listener::onGameCenterIncrementalAchievementUnlocked, achievement);
}

void Game::onIncrementalAchievementStep(const std::string& achievement, double steps) {
    // The listener takes an int, so a double beyond its range is held at the limit instead of
    // overflowing.
    postIfListening(gameCenterListener, &Listener::onGameCenterIncrementalAchievementStepped, achievement,
                    engine::saturate<int>(steps));
}

void Game::onIncrementalAchievementStepError(const std::string& achievement, double, int errorCode,
                                             const std::string& error) {
    postIfListening(gameCenterListener, &Listener::onGameCenterIncrementalAchievementStepFailed, achievement, errorCode,
                    error);
}

void Game::onAchievementUnlocked(const std::string& achievement, bool newlyUnlocked) {
    postIfListening(gameCenterListener, &Listener::onGameCenterAchievementUnlocked, achievement, newlyUnlocked);
}

void Game::onAchievementUnlockError(const std::string& achievement, int errorCode, const std::string& error) {
    postIfListening(gameCenterListener, &Listener::onGameCenterAchievementUnlockFailed, achievement, errorCode, error);
}

// The success flag is not passed on; the listener has only the JSON to go by.
void Game::onAchievementsLoaded(bool, const std::string& json) {
    postIfListening(gameCenterListener, &Listener::onGameCenterAchievementsLoaded, json);
}

// Here steps stays a double, unlike in onIncrementalAchievementStep.
void Game::onSetSteps(const std::string& achievement, double steps) {
    postIfListening(gameCenterListener, &Listener::onGameCenterSetSteps, achievement, steps);
}

void Game::onSetStepsError(const std::string& achievement, double, int errorCode, const std::string& error) {
    postIfListening(gameCenterListener, &Listener::onGameCenterSetStepsFailed, achievement, errorCode, error);
}

void Game::onReveal(const std::string& achievement) {
    postIfListening(gameCenterListener, &Listener::onGameCenterReveal, achievement);
}

void Game::onRevealError(const std::string& achievement, int errorCode, const std::string& error) {
    postIfListening(gameCenterListener, &Listener::onGameCenterRevealFailed, achievement, errorCode, error);
}

void Game::onSaveGameData(bool success, const std::string& error) {
    DataManager::getInstance().onSaveGameData(success, error);
}

void Game::onLoadGameData(const engine::SavedGame* game, const std::string& error) {
    DataManager& store = DataManager::getInstance();
    // The data ends at its first NUL, so "abc" followed by two NULs is passed on as "abc". Without
    // a NUL, find gives npos and substr keeps the whole text.
    if (game && error.empty()) return store.onLoadGameData(game->name, game->data.substr(0, game->data.find('\0')));
    processing = false;
    // Reached on an error or without a game. A null game with an empty error text is reported as a
    // success.
    store.onLoadGameData(error.empty(), error);
}

}  // namespace quorvane
