/*
 * Loads a job's pictures and builds its animations once, on the first request, for all figures of
 * that job to share. `createSprite` starts a new sprite on its birth, and the steps made here are
 * what walking figures play.
 */
#include "battle/figures/FigureLooks.h"

#include <fmt/format.h>

#include <optional>

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Picture.h"
#include "engine/scene/Sprite.h"
#include "floors/Tower.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kPaladin = 9;
/// In the order of `Facing`.
constexpr std::array<const char*, 4> kFacingNames = {"front", "back", "left", "right"};

}  // namespace

// There is a slot for each job from 0 to `kJobCount`, and `at` throws for others. A filled slot is
// never replaced, so the reference stays good.
const FigureLooks& FigureLooks::of(int job) {
    static std::array<std::optional<FigureLooks>, tower::kJobCount + 1> all;
    auto& looks = all.at(job);
    return looks ? *looks : looks.emplace(job);
}

const Handle<Picture>& FigureLooks::randomPuff() {
    static const std::array puffs = {Picture::load("effects/soldier_explode01.png"),
                                     Picture::load("effects/soldier_explode02.png")};
    return puffs[rng::below(puffs.size())];
}

FigureLooks::FigureLooks(int job) {
    for (std::size_t way = 0; way < poses_.size(); ++way) {
        const auto load = [&](const char* pose) {
            return Picture::load(fmt::format("Char/{}_{}_{}.png", job, kFacingNames[way], pose));
        };
        poses_[way] = {load("01"), load("02"), load("stop")};
        // The step is built from the three pictures, so they have to be loaded first.
        poses_[way].step = stepAndTurn(static_cast<Facing>(way), static_cast<Facing>(way));
    }

    // The doubled braces survive the first formatting: job 3 gives `Char/3_birth_{:02}.png`, left
    // for the frame's number.
    const Animation birth = Animation::numbered(fmt::format("Char/{}_birth_{{:02}}.png", job), 1, 6, 0.1f);
    born_ = birth.frames.back();
    birth_ = animate(birth);

    // For other jobs `aura_` stays null, which `createSprite` tests.
    if (job != kPaladin) return;
    const Animation pulse = Animation::numbered("Char/9_ef{}.png", 1, 4, 0.1f);
    aura_ = pulse.frames.front();
    auraPulse_ = repeatForever(sequence(animate(pulse), delay(0.5f)));
    // The wait of 0.6 seconds is the length of the birth, six frames of 0.1.
    auraRise_ = sequence(delay(0.6f), fadeIn(0.1f));
}

Handle<Sprite> FigureLooks::createSprite() const {
    auto sprite = Sprite::create(born_);
    sprite->run(birth_);
    if (aura_) {
        const auto aura = sprite->add(Sprite::create(aura_), sprite->getContentSize().center(), -1);
        aura->setOpacity(0);
        aura->run(auraPulse_);
        aura->run(auraRise_);
    }
    return sprite;
}

Action FigureLooks::stepAndTurn(Facing walking, Facing standing) const {
    const Poses& walk = poses(walking);
    // The strides face the way of the walk and the last frame the way to stand, so a figure can
    // step left and end facing right.
    return animate({{walk.firstStride, walk.secondStride, poses(standing).stop}, kFrameSeconds});
}

}  // namespace quorvane
