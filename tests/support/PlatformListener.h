#pragma once

#include <fmt/ranges.h>

#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "app/DataManager.h"
#include "app/Game.h"
#include "bridge/Listeners.h"
#include "engine/base/Scheduler.h"

namespace test {

/// Takes the listener slots of `Game` and `DataManager`, and notes each call as its short name and arguments.
class PlatformListener final : public quorvane::GameCenterListener,
                               public quorvane::SocialShareListener,
                               public quorvane::UserConsentListener,
                               public quorvane::CommonListener,
                               public quorvane::StoreReviewListener,
                               public quorvane::DataStorageListener {
public:
    using Calls = std::vector<std::string>;

    void listen() { putInSlots(this); }
    void stopListening() { putInSlots(nullptr); }

    /// Lets what was posted arrive, with its consequences, and answers the calls since the last time.
    Calls heard() {
        for (int step = 0; step < kLongestChain; ++step) engine::Scheduler::getInstance().update(0);
        return std::exchange(calls_, {});
    }

    /// Of the last cloud save.
    int cloudCode = -1;

private:
    using Text = const std::string&;
    static constexpr int kLongestChain = 5;

    static void putInSlots(PlatformListener* listener) {
        quorvane::Game& game = quorvane::Game::getInstance();
        game.setGameCenterListener(listener);
        game.setSocialShareListener(listener);
        game.setUserConsentListener(listener);
        game.setCommonListener(listener);
        game.setStoreReviewListener(listener);
        quorvane::DataManager::getInstance().setDataStorageListener(listener);
    }

    void note(const auto&... words) {
        const bool onMainThread = std::this_thread::get_id() == mainThread_;
        calls_.push_back(onMainThread ? fmt::to_string(fmt::join(std::tie(words...), " ")) : "off the main thread");
    }

    void onGameCenterConnectionStatusChanged(int status) override { note("status", status); }
    void onGameCenterScoreSubmitted(Text board, std::int64_t score, bool ever, bool week, bool day) override {
        note("submitted", board, score, ever, week, day);
    }
    void onGameCenterScoreRetrieved(Text board, int span, int collection, std::int64_t score) override {
        note("score", board, span, collection, score);
    }
    void onGameCenterScoreRetrieveFailed(Text board, int code, Text why) override {
        note("no score", board, code, why);
    }
    void onGameCenterRankRetrieved(Text name, std::int64_t rank) override { note("rank", name, rank); }
    void onGameCenterRankRetrieveFailed(Text board, int code, Text why) override { note("no rank", board, code, why); }
    void onGameCenterIncrementalAchievementUnlocked(Text id) override { note("completed", id); }
    void onGameCenterIncrementalAchievementStepped(Text id, int steps) override { note("stepped", id, steps); }
    void onGameCenterIncrementalAchievementStepFailed(Text id, int code, Text why) override {
        note("not stepped", id, code, why);
    }
    void onGameCenterAchievementUnlocked(Text id, bool newly) override { note("unlocked", id, newly); }
    void onGameCenterAchievementUnlockFailed(Text id, int code, Text why) override {
        note("not unlocked", id, code, why);
    }
    void onGameCenterAchievementsLoaded(Text json) override { note("achievements", json); }
    void onGameCenterSetSteps(Text id, double steps) override { note("set", id, steps); }
    void onGameCenterSetStepsFailed(Text id, int code, Text why) override { note("not set", id, code, why); }
    void onGameCenterReveal(Text id) override { note("revealed", id); }
    void onGameCenterRevealFailed(Text id, int code, Text why) override { note("not revealed", id, code, why); }

    void onSocialShareSuccess() override { note("shared"); }
    void onSocialShareFailed() override { note("not shared"); }
    void onUserConsentResult(bool accepted) override { note("consent", accepted); }
    void onCommonEvent(Text name, Text value) override { note("event", name, value); }
    void onStoreReviewRated() override { note("rated"); }
    void onStoreReviewDeclined() override { note("declined"); }

    void onDataLoaded(bool success, Text message) override { note("loaded", success, message); }
    void onDataSaved(bool success, int code, Text message) override {
        cloudCode = code;
        note("saved", success, message);
    }

    const std::thread::id mainThread_ = std::this_thread::get_id();
    Calls calls_;
};

}  // namespace test
