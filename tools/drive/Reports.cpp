/*
 * Gathers the state of the running game into JSON for the driver's answers. Most of it is read
 * from the engine's and the game's singletons at the moment of the call, while sightings are
 * handed in by the caller, as Player::look collects them. Only the frame timing moves the game on:
 * it plays frames through the Player it is given, so the game's clock advances too.
 */
#include "drive/Reports.h"

#include <chrono>

#include "app/Game.h"
#include "battle/LayerManager.h"
#include "battle/boss/BossAI.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Clock.h"
#include "engine/base/Missing.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/store/Preferences.h"

namespace quorvane::drive {

using namespace engine;

namespace {

// A transition is asked about first, so while one runs the answer is "Transition" even if a scene
// is running as well. With neither, the result is empty.
std::optional<std::string> sceneName() {
    const Director& director = Director::getInstance();
    if (director.isInTransition()) return "Transition";
    if (const Scene* scene = director.getRunningScene()) return scene->name();
    return std::nullopt;
}

// Empty when there is no battle, which keeps that case apart from a boss whose health is 0.
std::optional<std::int64_t> bossHp() {
    const LayerManager* battle = LayerManager::getInstance();
    if (!battle) return std::nullopt;
    return battle->boss->nowBossHp();
}

JsonWriter gameState() {
    const Game& game = Game::getInstance();
    return JsonWriter()
        .add("coins", game.coins)
        .add("totalCoins", game.totalCoins)
        .add("battlePower", game.battlePower)
        .add("morale", game.morale)
        .add("crystals", game.crystals)
        .add("enabledFloors", game.enabledFloors)
        .add("bossLevel", game.bossLevel)
        .add("bossType", game.bossType)
        .add("tutorialStatus", game.tutorialStatus)
        .add("inputLocked", game.inputLocked)
        .add("defenseLevel", game.defenseLevel)
        .add("jobLevel", game.jobLevel)
        .add("categoryDisabled", game.categoryDisabled)
        .add("dailyRewardState", game.dailyRewardState);
}

}  // namespace

JsonWriter reportState(bool launched) {
    const Size screen = Director::getInstance().getVisibleSize();
    JsonWriter state;
    state.add("scene", sceneName())
        .add("clock", wallclock::now())
        .add("nodes", Node::liveCount())
        .add("missing", missing::names())
        .add("bossHp", bossHp());
    // Before the launch the game must not be touched: it would measure a screen that is not there yet.
    if (launched) state.add("width", screen.width).add("height", screen.height).merge(gameState());
    return state;
}

// Takes the sightings in drawing order and splits them by kind. The x and y of an entry are the
// centre of its area, not a corner. The keys "clipped", "overflows" and "still" are written only
// when they apply, so a missing key means no.
JsonWriter reportSightings(const std::vector<Sighting>& sightings) {
    std::vector<JsonWriter> pictures, texts;
    // One counter runs through both lists, so a reader can restore the drawing order across them:
    // a picture, a text and a picture get 0 and 2 among the pictures and 1 among the texts.
    for (int order = 0; const Sighting& seen : sightings) {
        const bool isText = seen.kind == Sighting::Kind::text;
        // The reference holds only until the next emplace_back on the same vector, which may move
        // its entries, so it must not be kept beyond this pass.
        JsonWriter& entry = (isText ? texts : pictures).emplace_back();
        entry.add(isText ? "text" : "path", seen.name);
        if (isText) entry.add("lines", seen.lines);
        entry.add("x", seen.area.center().x)
            .add("y", seen.area.center().y)
            .add("w", seen.area.size.width)
            .add("h", seen.area.size.height)
            .add("order", order++);
        if (seen.clipped)
            entry.add("clipped", JsonWriter()
                                     .add("x", seen.clipped->center().x)
                                     .add("y", seen.clipped->center().y)
                                     .add("w", seen.clipped->size.width)
                                     .add("h", seen.clipped->size.height));
        if (seen.overflows) entry.add("overflows", true);
        if (seen.inStill) entry.add("still", true);
    }
    return JsonWriter().add("pictures", pictures).add("texts", texts);
}

JsonWriter reportSounds() {
    std::vector<JsonWriter> sounds;
    for (const auto& sound : AudioPlayer::getInstance().sounds())
        sounds.push_back(JsonWriter()
                             .add("path", sound.path)
                             .add("loop", sound.loop)
                             .add("volume", sound.volume)
                             .add("paused", sound.state == AudioPlayer::State::paused));
    return JsonWriter().add("sounds", sounds);
}

// Needs at least one frame, because the percentiles index into the times and the averages divide
// by the count.
JsonWriter reportFrameTimes(Player& player, int frames) {
    using Clock = std::chrono::steady_clock;
    // Subtracted at the end, so that only the commits made during these frames are reported.
    const std::int64_t commitsBefore = Preferences::getInstance().commitCount();
    DrawList list;
    std::vector<double> times;
    double sprites = 0, switches = 0;
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        // The measured time includes any waiting that Player::frame does: for screenshots and
        // replies without a showing, or for the end of the frame's real time with one.
        player.frame();
        Director::getInstance().draw(list);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        sprites += static_cast<double>(list.quads().size());
        switches += list.textureSwitches();
    }
    // The percentiles are read by position, so the times must be in order. For 200 frames p50 is
    // times[100] and p99 is times[198], the second longest. Up to 100 frames, p99 is the same as
    // the maximum.
    std::ranges::sort(times);
    return JsonWriter()
        .add("p50_us", times[times.size() / 2])
        .add("p99_us", times[times.size() * 99 / 100])
        .add("max_us", times.back())
        .add("sprites", sprites / frames)
        .add("texture_switches", switches / frames)
        .add("commits", Preferences::getInstance().commitCount() - commitsBefore);
}

}  // namespace quorvane::drive
