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
    hpFrame->setScale(1 / bossSprite->getScale());
    placeHpFrame();
    regenerateAfter(kRegenerationSeconds);
}

void BossAI::setBossHp(std::int64_t value) {
    hp = std::min(value, maxHp);
}

void BossAI::getAttack(std::int64_t damage) {
    if (hp < kTenths || dying) return;

    hp = saturatingSubtract(hp, damage);
    const bool killChance = hp < kTenths;
    if (killChance) {
        hp = 0;
        hpFrame->bar().stopAllActions();
        regenerateAfter(kKillChanceSeconds);
    }
    hpFrame->showKillChance(killChance);
    hpFrame->showHp(hp);
}

void BossAI::getAttackByUnit(std::int64_t damage) {
    getAttack(saturatingMultiply(damage, kTenths));
    hpFrame->floatUnitDamage(damage);
}

void BossAI::regenerateAfter(float seconds) {
    hpFrame->bar().run(after(seconds, [this] { recoverHPCallback(); }));
}

void BossAI::recoverHPCallback() {
    regenerateAfter(kRegenerationSeconds);
    if (Game::getInstance().tutorialStatus <= tutorial::kFirstBattle) return;

    const std::int64_t amount = bossRules::regeneration(level);
    hp = bossRules::regenerated(hp, maxHp, amount);
    hpChange = amount;
    DataManager& data = DataManager::getInstance();
    data.saveData(keys::bossHp(level), hp);
    data.saveData(keys::kBossRecovery, amount);

    hpFrame->showHp(hp);
    hpFrame->floatRegeneration(amount);
    const Action glow = animate(Animation::numbered("effects/regen{:02}.png", 1, 2, 0.25f));
    regenEffect->run(sequence(spawn(glow, fadeIn(0.25f)), fadeOut(0.1f)));
}

std::int64_t BossAI::hpChangeByRecoveryOrCannon() {
    return std::exchange(hpChange, 0);
}

std::string BossAI::_strByHP(std::int64_t value) {
    return Game::getStringByComment(value);
}

}  // namespace quorvane
