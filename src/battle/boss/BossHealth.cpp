/*
 * Holds the boss's hit points, counted in tenths, while strikes lower them and a repeating timer
 * raises them. getAttack works in tenths but answers in shown hit points, which getAttackByUnit
 * floats from the frame. Healing gathers in hpChange until takeBarAndCoinChanges collects it.
 * createHpBar must come first, because strikes and healing both draw on hpFrame and the timer runs
 * on its bar.
 */
#include <algorithm>
#include <utility>

#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "app/Tutorial.h"
#include "battle/boss/BossAI.h"
#include "battle/boss/BossHpFrame.h"
#include "battle/boss/BossRules.h"
#include "engine/action/Actions.h"
#include "engine/base/Saturate.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kRegenerationSeconds = 5;
constexpr float kKillChanceSeconds = 30;
constexpr int kHpFrameZ = 100;

}  // namespace

void BossAI::createHpBar() {
    DataManager& data = DataManager::getInstance();
    maxHp = bossRules::maxHp(level);
    hp = std::clamp<std::int64_t>(data.loadCounter(keys::bossHp(level), maxHp), 0, maxHp);
    data.saveData(keys::bossHp(level), hp);

    hpFrame = bossSprite->add(std::make_shared<BossHpFrame>(hp, maxHp), kHpFrameZ);
    // The frame hangs on the boss's sprite and would share its scale; at 0.9 it gets 1 / 0.9,
    // about 1.11, and so keeps its own size.
    hpFrame->setScale(1 / bossSprite->getScale());
    placeHpFrame();
    regenerateAfter(kRegenerationSeconds);
}

void BossAI::storeHp() const {
    // The level has already moved on from a dead boss; its successor must not inherit its wounds.
    if (dead || unpaidHits_ > 0) return;
    DataManager::getInstance().saveData(keys::bossHp(level), hp);
}

void BossAI::setBossHp(std::int64_t value) {
    hp = std::min(value, maxHp);
}

std::int64_t BossAI::getAttack(std::int64_t damage) {
    // A boss already in its kill chance loses nothing more, and returning here keeps further
    // strikes from restarting the thirty seconds.
    if (hp < kTenths || dying) return 0;

    const std::int64_t shownBefore = hp / kTenths;
    hp = saturatingSubtract(hp, damage);
    const bool killChance = hp < kTenths;
    if (killChance) {
        hp = 0;
        // The five-second step still waiting must go, or it would heal the boss early in the kill
        // chance.
        hpFrame->bar().stopAllActions();
        regenerateAfter(kKillChanceSeconds);
    }
    hpFrame->showKillChance(killChance);
    hpFrame->showHp(hp);
    // Counted between shown figures, not from the damage: 105 less 10 tenths gives 10 - 9 = 1,
    // while 109 less 5 gives 0.
    return shownBefore - hp / kTenths;
}

void BossAI::getAttackByUnit(std::int64_t damage) {
    // A strike that the boss shrugs off, in the kill chance or beyond the last hit point, shows only what it took.
    const std::int64_t taken = getAttack(saturatingMultiply(damage, kTenths));
    if (taken > 0) hpFrame->floatUnitDamage(taken);
}

void BossAI::regenerateAfter(float seconds) {
    hpFrame->bar().run(after(seconds, [this] { recoverHPCallback(); }));
}

void BossAI::recoverHPCallback() {
    // Booked before the early return, so the chain of steps goes on through the tutorial.
    regenerateAfter(kRegenerationSeconds);
    if (Game::getInstance().tutorialStatus <= tutorial::kFirstBattle) return;

    const std::int64_t amount = bossRules::regeneration(level);
    const std::int64_t shownBefore = hp / kTenths;
    hp = bossRules::regenerated(hp, maxHp, amount);
    storeHp();
    DataManager::getInstance().saveData(keys::kBossRecovery, amount);

    // A boss near its maximum heals only up to it.
    const std::int64_t healed = hp / kTenths - shownBefore;
    hpChange.healed = saturatingAdd(hpChange.healed, healed);
    hpFrame->showHp(hp);
    hpFrame->floatRegeneration(healed);
    const Action glow = animate(Animation::numbered("effects/regen{:02}.png", 1, 2, 0.25f));
    regenEffect->run(sequence(spawn(glow, fadeIn(0.25f)), fadeOut(0.1f)));
}

BossAI::Change BossAI::takeBarAndCoinChanges() {
    return std::exchange(hpChange, {});
}

std::string BossAI::_strByHP(std::int64_t value) {
    return Game::getStringByComment(value);
}

}  // namespace quorvane
