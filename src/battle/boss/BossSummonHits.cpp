#include <utility>

#include "app/AudioManager.h"
#include "app/BattleRecManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/SoundNames.h"
#include "app/StoreKeys.h"
#include "battle/Progress.h"
#include "battle/SummonKind.h"
#include "battle/boss/BossAI.h"
#include "battle/boss/BossHpFrame.h"
#include "battle/boss/BossRules.h"
#include "engine/action/Actions.h"
#include "engine/base/Clock.h"
#include "engine/base/Saturate.h"
#include "engine/store/Preferences.h"
#include "floors/FloorDamage.h"
#include "floors/Tower.h"

namespace quorvane {

using namespace engine;

namespace {

Action flash() {
    return sequence(tintTo(0.05f, colors::black), delay(0.09f), tintTo(0.01f, colors::white));
}

/// In shown hit points.
std::int64_t altarDamage() {
    return bossRules::cannonDamage(Game::getInstance().jobLevel[0]);
}

std::int64_t cannonHitDamage(std::int64_t maxHp) {
    if (summon::casinoSummons() > 0) return bossRules::casinoDamage(maxHp);
    if (Game::getInstance().crystalSummonActive) return bossRules::crystalDamage(maxHp);
    return altarDamage() * kTenths;
}

/// Uses up the crystal or casino summon, if it was one, and answers its damage.
std::optional<std::int64_t> spendSpecialSummon(std::int64_t maxHp) {
    if (std::exchange(Game::getInstance().crystalSummonActive, false)) return bossRules::crystalDamage(maxHp);
    const int waiting = summon::casinoSummons();
    if (waiting <= 0) return std::nullopt;
    DataManager::getInstance().saveData(keys::kCasinoSummons, waiting - 1);
    return bossRules::casinoDamage(maxHp);
}

void recordKill(int bossType) {
    BattleRecManager& records = BattleRecManager::getInstance();
    records.addRec(bossType, wallclock::now());
    records.saveData();
}

void storeCoins() {
    const Game& game = Game::getInstance();
    DataManager::getInstance().saveData(keys::kCoins, game.coins);
    DataManager::getInstance().saveData(keys::kTotalCoins, game.totalCoins);
}

/// The coins that the player has just seen come in, kept at once with what they paid for.
void keepPayment() {
    storeCoins();
    Preferences::getInstance().commitWritten();
}

}  // namespace

bool BossAI::cannonAttack() {
    scrollToBossPending = true;
    const bool survives = hp > 0;
    if (!survives) beginDying();

    // The casino's reaper strikes once, the other spirits in a volley.
    const int flashes = summon::currentKind() == summon::kCasino ? 1 : 9;
    bossSprite->run(sequence(delay(0.85f), repeat(flash(), flashes)));
    const std::int64_t taken = survives ? getAttack(cannonHitDamage(maxHp)) : 0;
    // The pay-out follows a second later; until then the hit points wait for it (see storeHp).
    ++unpaidHits_;
    bossSprite->run(after(1, [this, survives, taken] {
        --unpaidHits_;
        cannonAddCoinCallBack(survives, taken);
    }));
    if (!survives) explode(tower::climbSeconds(Game::getInstance().enabledFloors) + 0.5f + 1.4f);
    return survives;
}

bool BossAI::crystalAttack() {
    scrollToBossPending = true;
    Game& game = Game::getInstance();
    if (hp > 0) {
        game.screenShakeTime = 0.3f;
        const std::int64_t taken = getAttack(bossRules::crystalDamage(maxHp));
        // Paid on the frame that shows the blow, so that whatever ends the game after keeps both.
        cannonAddCoinCallBack(true, taken);
        bossSprite->run(flash());
        return true;
    }

    beginDying();
    game.screenShakeTime = 0.6f;
    cannonAddCoinCallBack(false, 0);
    bossSprite->run(easeSineOut(fadeOut(2)));
    explode(0);
    blast_();
    return false;
}

void BossAI::beginDying() {
    dying = true;
    killHitPending = true;
    shadowSprite->stopAllActions();
    bossSprite->stopAllActions();
}

void BossAI::explode(float wait) {
    const auto explosion = bossSprite->add(createExplosion(), bossSprite->getContentSize().center());
    explosion->setScale(0);
    explosion->run(sequence(delay(wait), easeInOut(scaleTo(0.5f, 2), 3), sfxAction(sfx::kExplosionBig),
                            call([this] { removeAllCallBack(); })));
}

/// A hit pays its damage; a kill pays the level's reward, or ten times the damage of a special summon. The hit or the
/// kill, its pay-out and the summon that it used up reach the disk in one commit.
void BossAI::cannonAddCoinCallBack(bool hitPayout, std::int64_t taken) {
    const std::optional<std::int64_t> special = spendSpecialSummon(maxHp);
    std::int64_t paid = 0;
    if (hitPayout) {
        paid = special.value_or(altarDamage() * kTenths);
        // The number tells what the bar lost a second ago, in the bar's own units.
        hpChange.taken = saturatingAdd(hpChange.taken, taken);
        if (taken > 0) hpFrame->floatSummonDamage(taken, bossSprite->getBoundingBox().size.height);
    } else {
        paid = saturatingMultiply(special.value_or(bossRules::killReward(level)), kTenths);
    }
    pay(paid);
    DataManager::getInstance().addToCounter(keys::kSummonCoins, paid);
    // A crystal summon's price leaves the stored balance with its blow.
    Game::getInstance().storeCrystals();
    if (hitPayout) {
        storeHp();
        keepPayment();
        return;
    }

    // The boss falls seconds later. A game that ends meanwhile must not keep the reward and meet the same boss again.
    recordKill(type);
    storeVictory();
    keepPayment();
}

void BossAI::removeAllCallBack() {
    dead = true;
    recordKill(type);

    removeAllEnemies();
    for (const auto& sprite : {bossSprite, shadowSprite, regenEffect}) sprite->removeFromParent();
}

/// The header floats what the coin label gains, which may differ from a tenth of the payment by the tenths that the
/// label had hidden.
void BossAI::pay(std::int64_t tenths) {
    Game& game = Game::getInstance();
    const std::int64_t shownBefore = game.coins / kTenths;
    game.addCoin(tenths);
    hpChange.coins = saturatingAdd(hpChange.coins, game.coins / kTenths - shownBefore);
}

void BossAI::pressShareAddRecoveryPoint() {
    const Game& game = Game::getInstance();
    pay(bossRules::shareReward(game.battlePower, game.morale));
    keepPayment();
}

void BossAI::pressRateNow() {
    constexpr std::int64_t kRatingReward = 200'000;
    pay(kRatingReward);
    keepPayment();
}

void BossAI::getCoinByUnit(std::int64_t amount) {
    pay(saturatingMultiply(amount, kTenths));
}

}  // namespace quorvane
