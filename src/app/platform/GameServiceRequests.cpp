/*
 * Passes requests for sign-in, scores, achievements and cloud data to the GameServices plug-in; on
 * the China edition they end without reaching it. services() and signedInServices() keep the tests
 * for edition and sign-in in one place. The flags processing, scoreSubmitted and rankingPending
 * are shared with the plug-in's result callbacks.
 */
#include "app/Game.h"
#include "app/platform/RankQuery.h"
#include "bridge/CommonFunction.h"
#include "engine/plugins/GameServices.h"

namespace quorvane {

using engine::GameServices;

namespace {

/// Null on the China edition, which has no game services.
GameServices* services() {
    return CommonFunction::getInstance().isChinaRelease() ? nullptr : &GameServices::getInstance();
}

/// Null too while the player is signed out; the sign-in then starts, and the request is not repeated after it.
GameServices* signedInServices() {
    GameServices* plugin = services();
    // A null plug-in goes back as it is, so callers need one test for both the edition and the
    // sign-in.
    if (!plugin || plugin->isSignedIn()) return plugin;
    plugin->signIn(true);
    return nullptr;
}

}  // namespace

void Game::setGameCenterListener(GameCenterListener* listener) {
    if (services()) gameCenterListener = listener;
}

void Game::signInGameCenter() {
    GameServices* plugin = services();
    if (!plugin) return;
    // Raised before the call, so that an answer arriving during it can still clear the flag in
    // onConnectionStatusChanged.
    processing = true;
    plugin->signIn(true);
}

void Game::signOutGameCenter() {
    if (GameServices* plugin = services()) plugin->signOut();
}

bool Game::isSignedInGameCenter() {
    GameServices* plugin = services();
    return plugin && plugin->isSignedIn();
}

std::string Game::getGameCenterAccountId() {
    GameServices* plugin = services();
    return plugin ? plugin->getPlayerId() : "";
}

std::string Game::getGameCenterAccountInfo(const std::string& field) {
    GameServices* plugin = services();
    return plugin ? plugin->getPlayerAccountField(field) : "";
}

// Does not test for a signed-in player, unlike retrieveScore and showLeaderboard.
void Game::submitScore(const std::string& leaderboard, std::int64_t score) {
    if (GameServices* plugin = services()) plugin->submitScore(leaderboard, score);
}

void Game::postLeaderboardScore(const std::string& leaderboard, std::int64_t score) {
    submitScore(leaderboard, score);
}

void Game::retrieveScore(const std::string& leaderboard, int timeSpan, int collection) {
    if (GameServices* plugin = signedInServices()) plugin->getMyScore(leaderboard, timeSpan, collection);
}

void Game::getLeaderboardScore(const std::string& leaderboard, int timeSpan, int collection) {
    retrieveScore(leaderboard, timeSpan, collection);
}

void Game::showLeaderboard(const std::string& leaderboard, bool all) {
    if (GameServices* plugin = signedInServices()) plugin->showLeaderboard(all ? "" : leaderboard);
}

// Asks for the rank at once if a score has already been reported as submitted; otherwise submits
// one first and lets the callback ask. rank::query has no edition test of its own, so the one here
// must come first.
void Game::getLeaderboardRanking(const std::string& leaderboard) {
    if (!services()) return;
    if (scoreSubmitted) return rank::query(leaderboard);

    // Only a player with a score has a rank. The query follows in onScoreSubmitted.
    rankingPending = true;
    // The flag has to be up before this call, because onScoreSubmitted may answer at any moment
    // and reads it to decide whether to query.
    submitScore(leaderboard, 0);
}

void Game::retrieveRanking(const std::string& leaderboard) {
    getLeaderboardRanking(leaderboard);
}

void Game::unlockAchievement(const std::string& id) {
    if (GameServices* plugin = services()) plugin->unlockAchievement(id);
}

void Game::incrementAchievement(const std::string& id, int steps) {
    if (GameServices* plugin = services()) plugin->incrementAchievement(id, steps);
}

void Game::showAchievements() {
    if (GameServices* plugin = services()) plugin->showAchievements();
}

void Game::loadFromCloud() {
    if (GameServices* plugin = services()) plugin->loadAllGameData();
}

}  // namespace quorvane
