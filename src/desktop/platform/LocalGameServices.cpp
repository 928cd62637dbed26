/*
 * Plays the online game services on this machine, with the local player as the sole one on every
 * leaderboard. Scores, achievement steps and saved games live in one PlayerProfile, which init
 * loads and changeProfile saves after each change. Requests check the sign-in flag and the
 * profile, then answer through report, which posts the listener's call to the scheduler instead of
 * making it directly. Leaderboards and achievements are shown in the game's own dialog. Call init
 * before the rest, since the profile and the list of known achievements come from it.
 */
#include "desktop/platform/LocalGameServices.h"

#include <algorithm>
#include <limits>

#include "app/ContentTables.h"
#include "app/LocaleManager.h"
#include "app/widgets/PlatformDialog.h"
#include "engine/base/Saturate.h"
#include "engine/base/Scheduler.h"
#include "engine/data/Json.h"
#include "engine/data/JsonWriter.h"
#include "engine/plugins/Configuration.h"

namespace quorvane::desktop {

using namespace engine;
using Listener = GameServicesListener;

namespace {

constexpr int kOnlyRank = 1;
// More than any achievement can need, as step counts are ints; advance cuts it down to the
// achievement's own count.
constexpr int kAllSteps = std::numeric_limits<int>::max();

std::string playerName() {
    return LocalizedString("TEXT_DESKTOP_PLAYER");
}

}  // namespace

// The arguments are copied into the task, so they may change or go away before it runs. The
// listener is looked up only then, and without one the event is dropped. The event is a member
// function of the listener or any callable that takes the listener first.
template <class Event, class... Args>
void LocalGameServices::report(Event event, Args... args) {
    Scheduler::getInstance().post([this, event, args...] {
        if (Listener* target = listener()) std::invoke(event, *target, args...);
    });
}

// Works on a copy and adopts it only once it is saved, so after a failed save the profile in
// memory is still the one from before the change.
bool LocalGameServices::changeProfile(const std::function<void(PlayerProfile&)>& change) {
    PlayerProfile changed = profile_;
    change(changed);
    if (!changed.save()) return false;
    profile_ = std::move(changed);
    return true;
}

void LocalGameServices::init() {
    profile_ = PlayerProfile::load();
    // Cleared so that a second init does not list the achievements twice. One configured without a
    // step count needs a single step.
    achievements_.clear();
    for (const Json& entry : Json::parse(plugins::configuration())["gameServices"]["achievements"].elements())
        achievements_.push_back({entry.getString("id"), entry.getInt("steps", 1)});
}

void LocalGameServices::signIn(bool) {
    signedIn_ = true;
    report(&Listener::onConnectionStatusChanged, connection::kSignedIn);
}

void LocalGameServices::signOut() {
    signedIn_ = false;
    report(&Listener::onConnectionStatusChanged, connection::kSignedOut);
}

std::string LocalGameServices::getPlayerId() {
    return signedIn_ ? "local" : "";
}

// While signed out, every field is empty; signed in, so is any field but these two.
std::string LocalGameServices::getPlayerAccountField(const std::string& field) {
    if (field == "player_id") return getPlayerId();
    return signedIn_ && field == "display_name" ? playerName() : "";
}

void LocalGameServices::submitScore(const std::string& leaderboard, std::int64_t score) {
    if (!signedIn_) return;
    // The first score on a leaderboard is a best even at zero or below. An equal score is not:
    // after 500, another 500 is reported with false and nothing is saved.
    const bool best = !profile_.bestScores.contains(leaderboard) || score > profile_.bestScores.at(leaderboard);
    if (best && !changeProfile([&](PlayerProfile& profile) { profile.bestScores[leaderboard] = score; })) return;
    report(&Listener::onScoreSubmitted, leaderboard, score, best, best, best);
}

// Null means that the player is signed in and has a score there, which is what lets the callers
// use at() without it throwing.
const LocalGameServices::Failure* LocalGameServices::checkScore(const std::string& leaderboard) const {
    if (!signedIn_) return &kSignedOut;
    return profile_.bestScores.contains(leaderboard) ? nullptr : &kUnknown;
}

void LocalGameServices::getMyScore(const std::string& leaderboard, int timeSpan, int collection) {
    if (const Failure* failure = checkScore(leaderboard))
        return report(&Listener::onMyScoreError, leaderboard, timeSpan, collection, failure->code, failure->text);
    report(&Listener::onMyScore, leaderboard, timeSpan, collection, profile_.bestScores.at(leaderboard));
}

void LocalGameServices::getPlayerCenteredScores(const std::string& leaderboard, int timeSpan, int collection, int) {
    if (const Failure* failure = checkScore(leaderboard))
        return report(&Listener::onPlayerCenteredScoresError, leaderboard, timeSpan, collection, failure->code,
                      failure->text);
    // The list around the player holds the player alone, whatever number of entries was asked for:
    // a best of 1200 gives one entry with rank 1 and score 1200.
    const JsonWriter entry = JsonWriter().add("rank", kOnlyRank).add("score", profile_.bestScores.at(leaderboard));
    report(&Listener::onPlayerCenteredScores, leaderboard, timeSpan, collection, "[" + entry.text() + "]");
}

void LocalGameServices::showLeaderboard(const std::string& leaderboard) {
    PlatformDialog::Content content{.title = LocalizedString("TEXT_DESKTOP_LEADERBOARD"),
                                    .note = LocalizedString("TEXT_DESKTOP_LEADERBOARD_NOTE")};
    for (const auto& [id, score] : profile_.bestScores) {
        // An empty name shows every leaderboard that has a score.
        if (!leaderboard.empty() && id != leaderboard) continue;
        // A zero is only submitted to get a rank, and is no result to show.
        content.rows.push_back({std::to_string(kOnlyRank) + ".  " + playerName(), score ? std::to_string(score) : ""});
    }
    PlatformDialog::show(content);
}

const LocalGameServices::Achievement* LocalGameServices::findAchievement(const std::string& id) const {
    const auto found = std::ranges::find(achievements_, id, &Achievement::id);
    return found == achievements_.end() ? nullptr : &*found;
}

// Compares the saved steps with the count configured now, so a changed configuration can change
// the answer. An id that the configuration does not list is never unlocked.
bool LocalGameServices::isUnlocked(const std::string& achievement) const {
    const Achievement* known = findAchievement(achievement);
    const auto done = profile_.achievementSteps.find(achievement);
    return known && done != profile_.achievementSteps.end() && done->second >= known->steps;
}

// Null means success, which includes an achievement that was already unlocked; nothing is saved
// for that one.
const LocalGameServices::Failure* LocalGameServices::advance(const std::string& achievement, int steps) {
    if (!signedIn_) return &kSignedOut;
    const Achievement* known = findAchievement(achievement);
    if (!known) return &kUnknown;
    if (isUnlocked(achievement)) return nullptr;

    const bool saved = changeProfile([&](PlayerProfile& profile) {
        std::int64_t& done = profile.achievementSteps[achievement];
        // A new entry starts at 0, and the sum stops at the count needed: with 10 needed and 7
        // done, 5 more steps store 10, not 12.
        done = std::min<std::int64_t>(saturatingAdd(done, steps), known->steps);
    });
    return saved ? nullptr : &kNotSaved;
}

void LocalGameServices::unlockAchievement(const std::string& achievement) {
    // Read before advance, which changes the answer. The listener thus learns whether this call
    // unlocked the achievement or it was open already.
    const bool wasLocked = !isUnlocked(achievement);
    if (const Failure* failure = advance(achievement, kAllSteps))
        return report(&Listener::onAchievementUnlockError, achievement, failure->code, failure->text);
    report(&Listener::onAchievementUnlocked, achievement, wasLocked);
}

void LocalGameServices::incrementAchievement(const std::string& achievement, int steps) {
    const bool wasLocked = !isUnlocked(achievement);
    if (const Failure* failure = advance(achievement, steps))
        return report(&Listener::onIncrementalAchievementStepError, achievement, steps, failure->code, failure->text);
    report(&Listener::onIncrementalAchievementStep, achievement, steps);
    // Sent only by the call that crosses the line; later steps on an unlocked achievement report
    // just the step.
    if (wasLocked && isUnlocked(achievement)) report(&Listener::onIncrementalAchievementUnlocked, achievement);
}

void LocalGameServices::showAchievements() {
    PlatformDialog::Content content{.title = LocalizedString("TEXT_DESKTOP_ACHIEVEMENTS")};
    // Names go by position, so the configured achievements must stand in the same order as the
    // game's names. The smaller count keeps the index inside both lists.
    for (int i = 0; i < std::min(static_cast<int>(achievements_.size()), kAchievementCount); ++i) {
        const bool unlocked = isUnlocked(achievements_[i].id);
        content.rows.push_back(
            {achievementName(i), unlocked ? LocalizedString("TEXT_DESKTOP_UNLOCKED") : "", !unlocked});
    }
    PlatformDialog::show(content);
}

void LocalGameServices::saveGameData(const std::string& name, const std::string& data) {
    if (!signedIn_) return report(&Listener::onSaveGameData, false, kSignedOut.text);
    const bool saved = changeProfile([&](PlayerProfile& profile) { profile.savedGames[name] = data; });
    report(&Listener::onSaveGameData, saved, saved ? "" : kNotSaved.text);
}

void LocalGameServices::loadAllGameData() {
    if (!signedIn_) return report(&Listener::onLoadGameData, nullptr, kSignedOut.text);
    // Each task carries its own copy of the game, and the listener's pointer leads into that copy,
    // so it holds only during the call.
    for (const auto& [name, data] : profile_.savedGames)
        report([](Listener& target, const SavedGame& game) { target.onLoadGameData(&game, ""); },
               SavedGame{name, data});
    // A null game with no error text ends the list, and is all that is sent when nothing was
    // saved. Signed out, the null comes with a text instead.
    report(&Listener::onLoadGameData, nullptr, "");
}

}  // namespace quorvane::desktop
