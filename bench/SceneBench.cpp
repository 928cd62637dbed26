/*
 * Measures what a frame costs with a crowd of animated sprites on the stage. Each pass steps the
 * director by one frame, gives the sprites a new depth from their height on the screen and draws
 * into the same list. Filling the stage stays outside the timed loop.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/Stage.h"

namespace {

using namespace engine;

Vec2 anywhere() {
    const int x = rng::below(640);
    return {x, rng::below(1136)};
}

/// A frame of walking sprites, each with a move and an animation of its own, sorted by depth and drawn.
void crowdFrame(benchmark::State& state) {
    const test::Stage stage;
    std::vector<Handle<Sprite>> crowd;
    for (int i = 0; i < state.range(0); ++i) {
        // The doubled braces leave a placeholder for the frame number: sprite 13 gets
        // "Char/3_birth_0{}.png", so the crowd shares ten looks.
        const Animation walk = Animation::numbered(fmt::format("Char/{}_birth_0{{}}.png", i % 10), 1, 4, 0.125f);
        const Vec2 home = anywhere(), goal = anywhere();
        // The extra second keeps the duration above zero when both points coincide; 450 units take
        // 11 seconds.
        const float seconds = 1 + home.distance(goal) / 45;
        crowd.push_back(stage.scene().add(Sprite::create(walk.frames.front()), home));
        crowd.back()->run(repeatForever(sequence(moveTo(seconds, goal), moveTo(seconds, home))));
        // Staggers the walks by up to 29/60 of a second: sprite 45 starts after 0.25.
        crowd.back()->run(sequence(delay(static_cast<float>(i % 30) / 60), repeatForever(animate(walk))));
    }

    Director& director = Director::getInstance();
    DrawList list;
    for ([[maybe_unused]] auto frame : state) {
        director.step(1.0f / Director::kFramesPerSecond);
        // A sprite at height 300 gets -300 and one at 800 gets -800, so the lower one ranks
        // higher.
        for (const auto& sprite : crowd) sprite->setZOrder(-static_cast<int>(sprite->getPositionY()));
        director.draw(list);
        benchmark::DoNotOptimize(list.quads().data());
    }
    state.counters["sprites"] = static_cast<double>(list.quads().size());
    state.counters["texture_switches"] = list.textureSwitches();
}
BENCHMARK(crowdFrame)->Arg(1116)->Unit(benchmark::kMicrosecond);

}  // namespace
