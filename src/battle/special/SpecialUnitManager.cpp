/*
 * Runs a special unit's clock and passes its events to the hero, whose own process keeps running
 * after the clock stops so that his last blow can play out.
 */
#include "battle/special/SpecialUnitManager.h"

#include "battle/ZOrder.h"
#include "engine/scene/Node.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kFightSeconds = 10;

}  // namespace

void SpecialUnitManager::init(Node& battleNode) {
    battleNode.addChild(hero.init(), fieldZ::kSpecialUnit);
}

void SpecialUnitManager::createSpUnit(int unitKind, Vec2 bossPosition, Size bossSize, float delay) {
    active = true;
    timeLeft = delay + kFightSeconds;
    kind = unitKind;
    if (!isHero()) return;
    // Takes the previous hero's sprites off and zeroes his count before createSH makes new ones.
    hero.resetData();
    hero.createSH(bossPosition, bossSize, delay);
}

void SpecialUnitManager::spUnitProcess(float dt) {
    if (active && timeLeft > 0) {
        timeLeft -= dt;
    } else if (active) {
        // Cleared on the frame after the time runs out, so the last blow is started only once.
        active = false;
        if (isHero()) hero.lastHitForTimeUp();
    }
    hero.process(dt);
}

void SpecialUnitManager::moveUnitByBossAction(Vec2 bossPosition) {
    if (isHero()) hero.moveNodeByBossAction(bossPosition);
}

}  // namespace quorvane
