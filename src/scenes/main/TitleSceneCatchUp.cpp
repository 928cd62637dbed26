/*
 * Makes up for the time the game was away, in one pass after a return. The loop calls the check in
 * each frame, and it does nothing until a catch-up is due and the time away is known. Each step
 * then works out its result from the seconds away and writes it to the running game and to the
 * store alike. Marking the catch-up as finished comes last.
 */
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "battle/boss/BossAI.h"
#include "scenes/main/CatchUpRules.h"
#include "scenes/main/TitleScene.h"

namespace quorvane {

namespace {

DataManager& store() {
    return DataManager::getInstance();
}

void refillSpecialUnits(Game& game, std::int64_t away) {
    const auto after = catchup::refillSpecialUnits({game.specialUnits, game.specialUnitTimer}, away);
    store().saveData(keys::kSpecialUnits, game.specialUnits = after.count);
    store().saveData(keys::kSpecialUnitTimer, game.specialUnitTimer = after.timer);
}

void fightOn(Game& game, BossAI& boss, std::int64_t away) {
    const std::string hpKey = keys::bossHp(game.bossLevel);
    // The whole absence is fought with the power and morale from before it; morale is brought up
    // to date only afterwards. The boss's hit points come from the store, not from the live boss.
    const auto outcome = catchup::fight({.power = game.battlePower,
                                         .morale = game.morale,
                                         .bossHp = store().loadCounter(hpKey),
                                         .bossMaxHp = boss.nowBossMaxHp(),
                                         .bossRecovery = store().loadCounter(keys::kBossRecovery)},
                                        away);
    // Coins and morale are settled before the check for a dead boss, so they count even when the
    // hit points are left alone.
    if (outcome.coins > 0) game.addCoin(outcome.coins);
    store().saveData(keys::kMorale, game.morale = catchup::moraleAfter(game.morale, away));

    // The level has already moved on from a dead boss, and its successor has yet to arrive.
    if (boss.checkBossDead()) return;
    store().saveData(hpKey, outcome.bossHp);
    boss.setBossHp(outcome.bossHp);
}

void coolDown(float& cooldown, std::string_view key, std::int64_t away) {
    // The result may fall below zero: 30 seconds left and 100 away give -70, which counts as run
    // out just as 0 does.
    cooldown = cooldown > 0 ? cooldown - static_cast<float>(away) : 0;
    store().saveData(key, cooldown);
}

void spendKnights(Game& game, std::int64_t away) {
    int spent = 0;
    for (int slot = 0; slot < game.defenseLevel; ++slot) {
        if (catchup::fellDue(store().loadData(keys::defenseAttackTime(slot), 0), away)) ++spent;
    }
    store().addToCounter(keys::kFireballsDefended, spent);
    // The level drops only after the loop, which uses it as its bound. With three knights and two
    // attacks due, the counter grows by 2 and one knight remains.
    store().saveData(keys::kDefenseLevel, game.defenseLevel -= spent);
}

void landFireballs(Game& game, std::int64_t away) {
    for (const int floor : game.fightingFloors()) {
        const std::string attackKey = keys::bossAttackTime(floor);
        if (catchup::fellDue(store().loadCounter(attackKey), away)) {
            store().saveData(keys::categoryDisabled(floor), game.categoryDisabled[floor] = true);
        }
        // The attack time is cleared for each fighting floor, whether its fireball landed or not.
        store().saveData(attackKey, 0);
    }
}

}  // namespace

void TitleScene::checkSaveProcress() {
    Game& game = Game::getInstance();
    if (!isTutorialFinished() || !game.isCatchUpDue()) return;
    const auto away = game.secondsAway();
    // An unknown absence leaves the catch-up due, so the next frame asks again.
    if (!away) return;

    refillSpecialUnits(game, *away);
    fightOn(game, boss(), *away);
    setLabelColor();
    coolDown(screenshotCooldown, keys::kScreenshotCooldown, *away);
    coolDown(game.casinoCooldown, keys::kCasinoCooldown, *away);
    spendKnights(game, *away);
    landFireballs(game, *away);
    game.finishCatchUp();
}

}  // namespace quorvane
