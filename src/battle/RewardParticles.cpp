/*
 * Throws coins and crystals out of a point in the battle field and sends them up past the top of
 * the screen. The public calls set the amount, delay and shaking; each particle then carries its
 * own chain of actions, a leap, a flight and a removal. The tag given at creation decides what
 * removal does: a crystal is added to the player's balance, a coin just goes. Burst particles call
 * back into this object on the way, so it has to outlive their actions.
 */
#include "battle/RewardParticles.h"

#include <cmath>

#include "app/Game.h"
#include "app/StoreKeys.h"
#include "battle/ZOrder.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/store/Preferences.h"
#include "engine/ui/ScrollView.h"
#include "floors/Tower.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kCoinTag = 0, kCrystalTag = 99;
constexpr int kScatteredCoins = 6, kBurstSize = 40;

/// Shows the particle and throws it that far, in a random direction below the horizontal.
Action leapFrom(Vec2 origin, int distance) {
    const double angle = rng::below(90);
    const double across = std::trunc(std::sin(angle) * distance);
    // The sign of the cosine is dropped, so `-down` leaves the leap level or downward whatever the
    // angle.
    const double down = std::abs(std::trunc(std::cos(angle) * distance));
    const Vec2 leap{rng::below(2) == 0 ? across : -across, -down};
    return sequence(fadeIn(0.1f), easeExponentialOut(moveTo(0.5f, origin + leap)));
}

/// The height in the field at which a particle has left the screen.
float aboveScreen(const Node& particle, float offsetY) {
    // Scrolling up makes the offset more negative, which raises the result: with a screen 1000
    // high, an offset of -300 and a particle 40 high, it is 1000 + 300 + 20 = 1320.
    return std::trunc(Game::SCREEN_SIZE.height - offsetY + particle.height() / 2);
}

Action flyUpTo(float y) {
    return easeExponentialIn(moveTo(0.5f, {Game::SCREEN_CENTER.x, y}));
}

}  // namespace

RewardParticles::RewardParticles(Handle<Node> field, Handle<ScrollView> view)
    : battleNode(std::move(field)), scrollView(std::move(view)) {}

// The target heights are worked out now, from the present scroll offset, and the chain needs
// nothing from this object later on.
void RewardParticles::scatterCoins(Vec2 point) {
    const auto summit = static_cast<float>(tower::summit(Game::getInstance().enabledFloors));
    for (int i = 0; i < kScatteredCoins; ++i) {
        const Action leap = leapFrom(point, 150 + rng::below(30));
        Sprite& coin = addParticle(false, point);
        const float top = aboveScreen(coin, scrollView->getContentOffset().y);
        // It flies on to the end of the field, in case the player scrolls after it.
        const Action flyOn = moveTo(std::max(0.0f, (summit - top) / Game::SCREEN_SIZE.height),
                                    {Game::SCREEN_CENTER.x, summit + coin.height() / 2});
        coin.run(sequence(leap, flyUpTo(top), flyOn, callWithNode(removeSpriteCallback)));
    }
}

void RewardParticles::burstAfterSummon(Vec2 boss, float bossHeight) {
    // The last of the 40 particles starts 39 * 0.01 = 0.39 seconds after the first.
    const float wait = tower::climbSeconds(Game::getInstance().enabledFloors) + 1.4f;
    burst({boss, bossHeight, true, wait, 0.01f, 0.6f});
}

void RewardParticles::burstNow(Vec2 boss, float bossHeight, bool coinsOnly) {
    burst({boss, bossHeight, !coinsOnly, 0, 0, 0});
}

void RewardParticles::burst(const Burst& burst) {
    // At least one crystal, and up to one more for each three open floors: with 7 floors, 7 / 3 =
    // 2, so below(3) + 1 gives 1 to 3.
    const int crystals = rng::below(Game::getInstance().enabledFloors / 3 + 1) + 1;
    // `shake` is copied because `burst` refers to a temporary that is gone by the time a particle
    // arrives.
    const Action arrive =
        callWithNode([this, shake = burst.shake](Node& particle) { ptsEffectCollitionCallback(particle, shake); });
    for (int i = 0; i < kBurstSize; ++i) {
        const Action leap = leapFrom(burst.origin, saturate<int>(burst.bossHeight / 2 + 20 + rng::below(120)));
        Sprite& particle = addParticle(burst.withCrystals && i < crystals, burst.origin);
        particle.run(sequence(delay(burst.wait + burst.waitPerParticle * i), leap, arrive));
    }
}

Sprite& RewardParticles::addParticle(bool crystal, Vec2 position) {
    const auto particle = Sprite::create(crystal ? "UI/crystal_s.png" : "effects/g_effect.png");
    particle->setTag(crystal ? kCrystalTag : kCoinTag);
    // Invisible until the leap fades it in, so that particles still waiting out their delay don't
    // show at the boss.
    particle->setOpacity(0);
    particle->setScale(static_cast<float>(85 + rng::below(30)) / 100);
    return *battleNode->add(particle, position, fieldZ::kRewardParticle);
}

// Runs at the end of each particle's leap, so every arrival sets the shake time afresh. The flight
// aims above the view at its minimum offset, not at the present one.
void RewardParticles::ptsEffectCollitionCallback(Node& particle, float shake) const {
    Game::getInstance().screenShakeTime = shake;
    const float top = aboveScreen(particle, scrollView->minContainerOffset().y);
    particle.run(sequence(flyUpTo(top), callWithNode(removeSpriteCallback)));
}

void RewardParticles::removeSpriteCallback(Node& particle) {
    // The tag is read and the crystal credited before the node leaves its parent, which may be
    // what keeps it alive.
    if (particle.getTag() == kCrystalTag) keepCrystal();
    particle.removeFromParent();
}

/// A crystal is the player's as it reaches the header, and is kept then: the victory screen that follows may be the
/// last thing the game shows.
void RewardParticles::keepCrystal() {
    Game& game = Game::getInstance();
    // Adding 1.0 makes the sum a double, so a full balance stays at the int maximum instead of
    // overflowing.
    game.crystals = saturate<int>(game.crystals + 1.0);
    game.storeCrystals();
    Preferences::getInstance().commitAtOnce(keys::kCrystals);
}

}  // namespace quorvane
