/*
 * Runs the battle's repeating work: steps of crew and boss, the tower's damage, the income and the
 * footer's births. Each callback does its work and then schedules itself, so a chain lives until a
 * step returns early, and starting one twice doubles its pace. The fireball works differently:
 * update counts it down frame by frame, and it fires only while armed.
 */
#include <utility>
#include <vector>

#include "app/Game.h"
#include "app/MainScreen.h"
#include "app/Tutorial.h"
#include "battle/BattleRules.h"
#include "battle/LayerManager.h"
#include "battle/boss/BossAI.h"
#include "battle/footer/MainLayer.h"
#include "battle/special/SpecialUnitManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kWanderSeconds = 1.8f;
/// A new boss takes no damage from the tower for this long.
constexpr float kGraceSeconds = 5;

Node& sceneRoot() {
    return *MainScreen::getInstance()->rootNode;
}

/// The lessons take place on floor 1, even where a damaged save has hired on other floors too.
std::vector<int> fireballTargets(const Game& game) {
    std::vector<int> floors = game.fightingFloors();
    if (!game.isTutorialFinished()) std::erase_if(floors, [](int floor) { return floor != tutorial::kLessonFloor; });
    return floors;
}

}  // namespace

void LayerManager::setCreateCharLayer() {
    startChains();
    armNextBossAttack();
}

void LayerManager::startChains() {
    // Set first, since followTutorial reads it to decide whether the chains still have to be
    // started.
    chainsStarted = true;
    // Mostly no parity at all, so that the crew stands still at first.
    sceneRoot().run(call([this, parity = rng::below(10)] { statusCharMoveCallback(parity); }));
    startDamageChainAfterGrace();
    battleNode->run(call([this] { updatePowerProcessCallBack(); }));
    battleNode->run(call([this] { createMainLayerCharCallback(); }));
}

void LayerManager::startDamageChainAfterGrace() {
    battleNode->run(after(kGraceSeconds, [this] { hitBossProcessCallBack(); }));
}

void LayerManager::statusCharMoveCallback(int parity) {
    // This may exceed the size of the crew; the loop then simply shows everyone. Members are only
    // ever made visible here, so a fall in power hides nobody.
    const std::int64_t shown = battleRules::crewShown(Game::getInstance().battlePower);
    for (int i = 0; i < std::ssize(cannonCrew); ++i) {
        // The first draw is from 0 to 9, and only 0 and 1 match anyone. Later draws are 0 or 1, so
        // half the crew steps each time, possibly the same half twice running.
        if (i % 2 == parity) cannonCrew[i].statusMoveAction();
        if (i < shown) cannonCrew[i].getSprite()->setVisible(true);
    }
    boss->moveAction();
    sceneRoot().run(after(kWanderSeconds, [this, next = rng::below(2)] { statusCharMoveCallback(next); }));
}

void LayerManager::hitBossProcessCallBack() {
    // Taking the token also clears it, so it ends one chain and spares the next. This step deals
    // no damage and schedules nothing.
    if (std::exchange(chainStopToken, false)) return;
    const Game& game = Game::getInstance();
    boss->getAttack(battleRules::damagePerTick(game.battlePower, game.morale));
    sceneRoot().run(after(battleRules::kTickSeconds, [this] { hitBossProcessCallBack(); }));
}

void LayerManager::updatePowerProcessCallBack() {
    Game& game = Game::getInstance();
    // Amounts are in tenths: power 1000 at morale 100 adds 1000 a tick, which is 100 shown coins,
    // or 1000 a second.
    game.addCoin(battleRules::incomePerTick(game.battlePower, game.morale));
    battleNode->run(after(battleRules::kTickSeconds, [this] { updatePowerProcessCallBack(); }));
}

void LayerManager::createMainLayerCharCallback() {
    constexpr int kFooter = 0;
    // On a full field the birth is skipped but the chain goes on, so births resume as soon as an
    // entry is free.
    if (CharAI* soldier = freeSoldier()) {
        addFigure(soldiers, *soldier, kFooter, mainLayer->getAIVec2(rng::below(MainLayer::kBirthPointCount)));
        soldier->moveAction(kFooter);
    }
    const Game& game = Game::getInstance();
    // Worked out anew after each birth, so a change in power or open floors shows in the very next
    // wait.
    const float period = battleRules::footerSpawnPeriod(game.battlePower, game.enabledFloors);
    battleNode->run(after(period, [this] { createMainLayerCharCallback(); }));
}

void LayerManager::armBossAttack(float seconds) {
    bossAttackCountdown = seconds;
    bossAttackArmed = true;
}

void LayerManager::armNextBossAttack() {
    // Gives whole seconds from 60 to 119.
    armBossAttack(static_cast<float>(60 + rng::below(60)));
}

void LayerManager::countDownBossAttack(float dt) {
    if (!bossAttackArmed) return;
    if (bossAttackCountdown > 0) {
        bossAttackCountdown -= dt;
    } else {
        randBossAttackOrShield();
    }
}

void LayerManager::randBossAttackOrShield() {
    const Game& game = Game::getInstance();
    // The tutorial cannot do without its fireball, so that one waits for a worn-down boss to recover.
    if (boss->checkBossDead() || (!game.isTutorialFinished() && boss->nowBossHp() <= 0)) return;
    // The return above comes before this, so an attack that has to wait stays armed and is tried
    // again on the next frame.
    bossAttackArmed = false;

    const std::vector<int> targets = fireballTargets(game);
    // With no target, or with a special unit at work, the throw is forfeited, not postponed: the
    // attack is already disarmed.
    if (!targets.empty() && !specialUnitManager->checkUsingSpUnit()) {
        const int floor = targets[rng::below(static_cast<int>(targets.size()))];
        if (boss->nowBossHp() > 0) boss->attackEnemy(floor);
    }
    // During the tutorial nothing is armed here; followTutorial schedules the next fireball once
    // its flag is cleared.
    if (game.isTutorialFinished()) armNextBossAttack();
}

}  // namespace quorvane
