/*
 * Holds the hero's moves, from the first dash through the strikes to the last blow. A tap enters
 * through hitBoss, which may interrupt a strike still in progress, and process brings him back to
 * waiting when no further tap comes. When time is up, lastHitForTimeUp starts the final dash,
 * process follows it with lastHitAction, and from there timed actions alone finish the fight and
 * clear the field.
 */
#include <fmt/format.h>

#include "app/AudioManager.h"
#include "app/Game.h"
#include "app/SoundNames.h"
#include "app/widgets/DialogParts.h"
#include "battle/RandomStep.h"
#include "battle/special/SuperHero.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "floors/FloorDamage.h"
#include "floors/Tower.h"

namespace quorvane {

using namespace engine;

namespace {

/// Six strikes, and last the dash through the boss.
constexpr int kPoseCount = 7;
constexpr float kPoseSeconds = 0.25f;
/// From the boss's middle to the hero's near edge.
constexpr float kStrikeGap = 50, kChargeGap = 120;
constexpr float kChargeRise = 150;

}  // namespace

void SuperHero::move() {
    state = State::dashingIn;
    attackSpot = besideBoss(kStrikeGap);
    heroSprite->run(dashTo(attackSpot));
}

void SuperHero::waitTap() {
    state = State::waitingForTap;
    tapSign->setVisible(true);
    faceBoss();
    heroSprite->setPositionX(attackSpot.x + sideSign() * heroSprite->width() / 2);
    // Repeats until attack or lastHitMove stops it; being always busy, the sprite gives process
    // nothing to do meanwhile.
    heroSprite->run(repeatForever(animate(Animation::numbered("Super Hero/SH_ready{:02}.png", 1, 4, kPoseSeconds))));
}

// Strikes.

bool SuperHero::hitBoss() {
    // Taps count during a strike too, so fast tapping builds the count without waiting for the
    // ready pose.
    if (state != State::waitingForTap && state != State::attacking) return false;
    ++hitCourt;
    attack();
    slideInHitCount();
    showHitCount();
    return true;
}

void SuperHero::attack() {
    AudioManager::getInstance().playSfx(sfx::kHeroAttack[rng::below(sfx::kHeroAttack.size())]);
    state = State::attacking;
    // Outlasts the 0.25-second pose, and each tap starts it anew.
    attackWait = 0.5f;
    tapSign->setVisible(false);
    heroSprite->stopAllActions();
    // The side may have changed in the last dash through the boss, which leaves the turning to
    // this call or to waitTap.
    faceBoss();

    lastPose = nextPose();
    lastPose == kPoseCount ? dashThroughBoss() : strike(lastPose);
}

/// Any but the last one.
int SuperHero::nextPose() {
    if (lastPose == 0) return rng::below(kPoseCount) + 1;
    // Draws from one value fewer and skips over the last pose: after 3, a draw of 1 or 2 stands
    // and 3 to 6 become 4 to 7. Zero above means that he has not struck yet.
    const int pose = rng::below(kPoseCount - 1) + 1;
    return pose >= lastPose ? pose + 1 : pose;
}

void SuperHero::dashThroughBoss() {
    heroSprite->setPosition(bossPoint);
    heroSprite->run(holdPicture("Super Hero/SH_attack_dash.png", kPoseSeconds));
    // The side must flip before attackSpot is worked out, so that the next strike comes from the
    // far side.
    side = !side;
    attackSpot = besideBoss(kStrikeGap);
    addSpark(bossPoint);
}

void SuperHero::strike(int pose) {
    // Offset from attackSpot and not from where he stands, so the random steps don't add up over
    // many strikes.
    heroSprite->setPosition(attackSpot + randomStep(0, 20));
    heroSprite->run(holdPicture(fmt::format("Super Hero/SH_attack{:02}.png", pose), kPoseSeconds));
    // The spark sits at the edge of his picture that is nearer the boss.
    addSpark(heroSprite->getPosition() - Vec2(sideSign() * heroSprite->width() / 2, 0));
}

void SuperHero::addSpark(Vec2 position) {
    const auto spark = Sprite::create(fmt::format("Super Hero/SH_hit_effect{:02}.png", rng::below(2) + 1));
    addEffect(spark, position, 0.6f).run(sequence(scaleTo(0.1f, 1), fadeOut(0.1f)));
}

// The last blow.

void SuperHero::lastHitForTimeUp() {
    lastHitMove();
    // The last blow counts as a hit at once, but the label shows it only when the blow lands in
    // lastHitAction.
    ++hitCourt;
}

void SuperHero::lastHitMove() {
    state = State::finalDash;
    tapSign->setVisible(false);

    const Vec2 center{Game::SCREEN_CENTER.x, tower::court(Game::getInstance().enabledFloors) - 150};
    blackout = effectLayer->add(Sprite::create(dialog::kBlackoutPicture), center);
    blackout->setOpacity(0);
    // Lasts 3.5 seconds, just short of the 1.2-second dash and the 2.4 seconds from the charge to
    // resetData.
    blackout->run(sequence(fadeTo(0.5f, 127), delay(2.5f), fadeOut(0.5f)));

    heroSprite->stopAllActions();
    heroSprite->setOpacity(255);
    faceBoss();
    heroSprite->run(dashTo(besideBoss(kChargeGap, kChargeRise)));
    // Flipped only after the dash has its target. He charges above the boss on his present side,
    // and besideBoss then gives lastHitAction a point below it on the other, so the blow cuts
    // diagonally through.
    side = !side;
}

void SuperHero::lastHitAction() {
    playSfx(sfx::kHeroFinalCharge);
    // Leaves finalDash at once, so process can't start the blow a second time.
    state = State::finalCharge;

    const Action tremble = animate(Animation::numbered("Super Hero/SH_explode_start{:02}.png", 1, 2, 0.1f));
    // Takes 0.1 + 5 × 0.2 + 0.1 = 1.2 seconds, the same as the delay of the cut in
    // createLastHitEffect; change them together.
    const Action gather = sequence(holdPicture("Super Hero/SH_explode_start_effect.png", 0.1f), repeat(tremble, 5),
                                   holdPicture("Super Hero/SH_explode01.png", 0.1f));
    const Action count = call([this] {
        lastHitPending = true;
        showHitCount();
    });
    const Action cleave =
        spawn(holdPicture("Super Hero/SH_explode02.png", 0.1f), moveTo(0.3f, besideBoss(kChargeGap, -kChargeRise)),
              fadeOut(1), sfxAction(sfx::kHeroAttackFinal));
    // The fade makes the cleave last a full second, so resetData comes at 1.2 + 1 + 0.2 = 2.4
    // seconds.
    heroSprite->run(sequence(gather, count, easeInOut(cleave, 0.6f), after(0.2f, [this] { resetData(); })));
    createLastHitEffect();
    // Needed when no tap has landed and the frame is still off the screen.
    slideInHitCount();
}

void SuperHero::createLastHitEffect() {
    Sprite& cut = addEffect(Sprite::create("Super Hero/SH_explode_hit_effect.png"), bossPoint, 0.6f);
    cut.setOpacity(0);
    cut.run(sequence(delay(1.2f), fadeIn(0), scaleTo(0.5f, 1), fadeOut(0.5f), sfxAction(sfx::kExplosionBig),
                     call([this] { state = State::finished; })));

    for (int i = 0; i < 3; ++i) {
        const auto explosion = createExplosion();
        const int column = rng::below(3);
        const int row = rng::below(6);
        const float scale = 0.8f + static_cast<float>(rng::below(5)) / 10;
        // Columns give -50, 0 or 50 and rows -150 to 100 around the boss. Scale 0 hides each
        // explosion until its turn; the first starts at 1.7 seconds, when the cut has reached full
        // size.
        addEffect(explosion, bossPoint + Vec2(50 * column - 50, 50 * row - 150), 0)
            .run(sequence(delay(1.7f + 0.1f * i), scaleTo(0.15f, scale), sfxAction(sfx::kExplosionSmall),
                          fadeOut(0.5f)));
    }
}

}  // namespace quorvane
