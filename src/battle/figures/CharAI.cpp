/*
 * Drives a figure through chained actions on its sprite, each ending in a call that picks the
 * next. A soldier marches out, marches up, then strolls near the boss until a roll of the dice
 * makes it charge; the charge ends in `deadCallBack`, and the fade after it in `removeCallBack`,
 * which frees the figure. Stopping the sprite's actions therefore breaks the chain, and whoever
 * does so has to start a new one. The crew has no such chain: a call to `statusMoveAction` gives
 * one step.
 */
#include "battle/figures/CharAI.h"

#include <cmath>
#include <utility>

#include "app/Game.h"
#include "app/Tutorial.h"
#include "battle/LayerManager.h"
#include "battle/RandomStep.h"
#include "battle/boss/BossAI.h"
#include "battle/figures/FigureLooks.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Sprite.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kMarchOutSeconds = 2, kChargeSeconds = 1;
/// Where the footer's soldiers gather to march up.
constexpr float kGateY = 470;
// These are the odds at every decision, not once in a life: a militia soldier is still strolling
// after two of them in 0.7 * 0.7, or 49 cases out of 100.
constexpr int kMilitiaChargePercent = 30, kHeroChargePercent = 70;

const BossAI& boss() {
    return *LayerManager::getInstance()->boss;
}

Vec2 wander() {
    return randomStep(20, 60);
}

Action hesitate() {
    return delay(static_cast<float>(rng::below(10)) / 10);
}

}  // namespace

// `dead` is cleared because a freed figure can be used again, and `setCharDead` would ignore one
// that still counted as dead. `state` is left for the march to set.
const Handle<Sprite>& CharAI::create(int newJob, Vec2 point) {
    job = newJob;
    dead = false;
    sprite = FigureLooks::of(job).createSprite();
    sprite->setPosition(point);
    return sprite;
}

Facing CharAI::checkAnimType(Vec2 target) const {
    return figureRules::facing(sprite->getPosition(), target);
}

void CharAI::runMoveAnimationCallback(float time, Facing facing) {
    // The strides run beside the movement as an action of their own, so their number is worked out
    // to fill its time. A time too short for one step plays none.
    const int steps = saturate<int>(time / FigureLooks::kStepSeconds);
    if (steps > 0) sprite->run(repeat(FigureLooks::of(job).step(facing), steps));
}

void CharAI::stopanimation(bool pause) {
    pause ? sprite->pause() : sprite->resume();
}

// The march.

void CharAI::moveAction(int floor) {
    state = State::marchingOut;
    sprite->setOpacity(0);

    const Vec2 start = sprite->getPosition();
    const float distance = figureRules::marchOutDistance(start.x, Game::SCREEN_CENTER.x, floor);
    // A soldier from a floor walks out level with its base; one from the footer makes for the
    // gate's height instead.
    const Vec2 road{start.x + distance, floor >= 1 ? std::trunc(start.y) : kGateY};
    const Facing facing = distance > 0 ? Facing::right : Facing::left;
    // The strides start from a call inside the sequence, so that they begin with the walk and not
    // during the wait and the fade.
    sprite->run(sequence(floor >= 1 ? hesitate() : Action(), fadeIn(0.5f),
                         call([this, facing] { runMoveAnimationCallback(kMarchOutSeconds, facing); }),
                         moveTo(kMarchOutSeconds, road), call([this] { moveFrontCallback(); })));
}

void CharAI::MoveFrontAction() {
    sprite->setOpacity(255);
    moveFrontCallback();
}

void CharAI::ResumeMoveAction() {
    // The old march has to go first: its movement would pull against the new one, and its last
    // call would start a second chain of decisions.
    sprite->stopAllActions();
    moveFrontCallback();
}

void CharAI::moveFrontCallback() {
    state = State::marchingUp;
    const int openFloors = Game::getInstance().enabledFloors;
    // The time and the goal are fixed at the start from the floors open now. A floor opened on the
    // way changes neither until `ResumeMoveAction` sets out afresh.
    const float seconds = figureRules::marchUpSeconds(sprite->getPositionY(), openFloors);
    runMoveAnimationCallback(seconds, Facing::back);
    sprite->run(sequence(moveTo(seconds, {sprite->getPositionX(), tower::floorTop(openFloors)}),
                         call([this] { randomActionCallBack(Decision::onArrival); })));
}

// At the boss.

void CharAI::randomActionCallBack(Decision decision) {
    // Up to this stage of the tutorial every soldier charges at once, without a roll.
    const bool mustCharge = Game::getInstance().tutorialStatus <= tutorial::kKillChance;
    if (mustCharge || rng::below(100) < (job == 0 ? kMilitiaChargePercent : kHeroChargePercent)) {
        attackCallBack();
    } else if (decision == Decision::onArrival) {
        aroundBossCallBack();
    } else {
        statusMoveActionCallBack();
    }
}

void CharAI::attackCallBack() {
    state = State::attacking;
    // With the boss dead the chain ends here, but the state is set already, so `isAtBoss` still
    // holds for the figure.
    if (boss().checkBossDead()) return;

    const figureRules::BossRing ring{boss().getPosition(), boss().getBossSpSize().height, boss().getAttackArea(),
                                     boss().getAttackScaleY()};
    const figureRules::Charge charge = figureRules::charge(sprite->getPosition(), ring);
    runMoveAnimationCallback(kChargeSeconds, charge.facing);
    // The soldier falls, and is counted, only when the charge has run its full second.
    sprite->run(sequence(moveTo(kChargeSeconds, charge.target), call([this] { deadCallBack(); })));
}

void CharAI::aroundBossCallBack() {
    state = State::aroundBoss;
    if (boss().checkBossDead()) return;
    sprite->stopAllActions();

    // A point on the near half of a flat ring around the boss's feet.
    const int radius = 200 + rng::below(50);
    // Pythagoras gives the sideways part, and halving the other flattens the circle: with a radius
    // of 200 and `nearer` 120, the point is 160 to one side and 60 below the feet.
    const int nearer = rng::below(radius);
    const float across = std::trunc(std::sqrt(static_cast<float>(radius * radius - nearer * nearer)));
    const Vec2 feet = boss().getPosition() + Vec2(0, 50 - boss().getBossSpSize().height / 2);
    const Vec2 target = feet + Vec2(rng::below(2) == 0 ? -across : across, -(nearer / 2));

    const Facing facing = target.x > Game::SCREEN_CENTER.x ? Facing::right : Facing::left;
    const FigureLooks& looks = FigureLooks::of(job);
    sprite->setPicture(looks.standing(facing));
    hopNearBoss(target, looks.step(facing));
}

void CharAI::statusMoveActionCallBack() {
    if (boss().checkBossDead()) return;

    const Vec2 here = sprite->getPosition();
    Vec2 target = here + wander();
    const auto courtEdge = static_cast<float>(tower::floorTop(Game::getInstance().enabledFloors) + 90);
    // A step over an edge loses only the part that crosses it. With the court's edge at 1090, a
    // step from 1100 to 1080 keeps the height of 1100 and still moves sideways.
    if (target.y > boss().getPosition().y + sprite->height() / 2 || target.y < courtEdge) target.y = here.y;
    if (target.x < 0 || target.x > Game::SCREEN_SIZE.width) target.x = here.x;

    const Facing inwards = here.x > Game::SCREEN_CENTER.x ? Facing::left : Facing::right;
    hopNearBoss(target, FigureLooks::of(job).stepAndTurn(checkAnimType(target), inwards));
}

// Closes the loop of strolling: a second after the hop has landed the soldier decides again.
void CharAI::hopNearBoss(Vec2 target, Action steps) {
    sprite->run(std::move(steps));
    sprite->run(sequence(moveTo(FigureLooks::kStepSeconds, target),
                         after(1, [this] { randomActionCallBack(Decision::nearBoss); })));
}

// The end.

void CharAI::deadCallBack() {
    setCharDead(true);
    sprite->setPositionY(sprite->getPositionY() + rng::below(10));
}

void CharAI::setCharDead(bool withRemoval) {
    // A figure can be killed twice, say by its own charge and from outside; the second call leaves
    // before the count.
    if (std::exchange(dead, true)) return;
    // This has to come before the fade, which it would stop as well. It also drops a charge's
    // pending call.
    sprite->stopAllActions();
    // Children such as the paladin's aura would otherwise hang around the puff.
    sprite->removeAllChildren();
    sprite->setPicture(FigureLooks::randomPuff());
    sprite->run(withRemoval ? sequence(fadeOut(1), call([this] { removeCallBack(); })) : fadeOut(0.5f));

    std::int64_t& casualties = Game::getInstance().battleCasualties;
    casualties = saturatingAdd(casualties, 1);
}

void CharAI::explosionCharAI() {
    // A charge runs to its end and counts, but a stroll would pull the soldier back out of the air.
    if (state == State::aroundBoss && !dead) sprite->stopAllActions();
    // No casualty is counted here. If a charge ends during the flight, `setCharDead` stops the
    // flight, and its own fade frees the figure instead.
    const Vec2 target = figureRules::blownAwayTo(sprite->getPosition(), Game::SCREEN_SIZE, Game::SCREEN_CENTER.x,
                                                 Game::getInstance().enabledFloors);
    sprite->run(sequence(easeOut(moveTo(1, target), 1.5f), call([this] { removeCallBack(); })));
}

void CharAI::removeCallBack() {
    state = State::free;
    // The sprite is needed to take it off the field, so the handle is cleared last.
    LayerManager::removeChar(*sprite);
    sprite = nullptr;
}

// The crew.

void CharAI::statusMoveAction() {
    sprite->run(call([this] { statusMoveCallBack(); }));
}

void CharAI::statusMoveCallBack() {
    const LayerManager& battle = *LayerManager::getInstance();
    const figureRules::Altar altar{Game::SCREEN_CENTER.x, {battle.getCannonSizeW(), battle.getCannonSizeH()}};
    const Vec2 here = sprite->getPosition();
    // The random step is only a wish: `crewStep` settles the target from the screen's width and
    // the altar's size.
    const Vec2 target = figureRules::crewStep(here, here + wander(), sprite->height(), Game::SCREEN_SIZE.width, altar);
    const Action walk = spawn(repeat(FigureLooks::of(job).step(checkAnimType(target)), 2), moveTo(1, target));
    sprite->run(sequence(hesitate(), walk));
}

}  // namespace quorvane
