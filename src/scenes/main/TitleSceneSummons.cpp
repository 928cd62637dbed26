/*
 * Drives the dragon's summoning and the special unit's button. A summoning locks input in
 * summonDragon, lands its blow through deulSummonDamage and unlocks in endSummon. The special unit
 * has a counter that ticks once a second, and a tap takes a unit from it, starts the opening and
 * sends the unit into battle.
 */
#include "app/AchManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "battle/LayerManager.h"
#include "battle/field/GameNode.h"
#include "battle/special/SpecialUnitManager.h"
#include "battle/special/SpecialUnitOpening.h"
#include "engine/action/Actions.h"
#include "engine/base/Saturate.h"
#include "scenes/hud/SpecialUnitCounter.h"
#include "scenes/main/SummonStage.h"
#include "scenes/main/TitleScene.h"

namespace quorvane {

using namespace engine;

void TitleScene::setupAnimation() {
    summonStage_ = std::make_unique<SummonStage>(*this);
}

void TitleScene::createSummonSp() {
    summonStage_->showSpirit();
}

void TitleScene::summonDragon() {
    Game& game = Game::getInstance();
    game.inputLocked = true;
    summonStage_->showDragon();

    // The altar has counted this summon already, so the dragon counts as two. Only the first earns achievements.
    AchManager::getInstance().unlockTiers(achievement::kSummons, game.battleSummons);
    // Entering with 7, the tiers are checked against 7 and 8 is stored. At the type's limit the
    // count stays there instead of wrapping round.
    game.battleSummons = saturatingAdd(game.battleSummons, 1);
    DataManager::getInstance().saveData(keys::kSummons, game.battleSummons);
}

void TitleScene::deulSummonDamage() {
    gameNode->layerManager->bossGetAttack();
}

// Must follow every summonDragon: until it runs, input stays locked and spUnitBtnCallBack turns
// taps away.
void TitleScene::endSummon() {
    summonStage_->clearDragon();
    gameNode->layerManager->resetSummonCreateFlag();
    Game::getInstance().inputLocked = false;
}

void TitleScene::spUnitinit() {
    specialUnitCounter_ = std::make_unique<SpecialUnitCounter>(*this);
    spUnitprocess();
}

// Starts the ticking only if the counter reports a refill to begin. Each start adds a chain of
// ticks of its own, so two running at once would count twice a second.
void TitleScene::spUnitprocess() {
    if (specialUnitCounter_->startRefill()) run(after(1, [this] { unitTimeCourtCallback(); }));
}

// Books the next tick itself, without a condition, so the chain goes on as long as the scene runs
// its actions.
void TitleScene::unitTimeCourtCallback() {
    specialUnitCounter_->countSecond();
    run(after(1, [this] { unitTimeCourtCallback(); }));
}

void TitleScene::spUnitBtnCallBack() {
    LayerManager& battle = *gameNode->layerManager;
    if (battle.specialUnitManager->checkUsingSpUnit() || Game::getInstance().inputLocked) return;
    // Asked last, so a tap refused for a unit already out or for locked input never reaches the
    // counter.
    if (!specialUnitCounter_->takeUnit()) return;
    specialUnitOpening->startOpening(SpecialUnitManager::kSuperHero);
    battle.addSpUnit(SpecialUnitManager::kSuperHero, specialUnitOpening->getOpeningUseTime());
}

}  // namespace quorvane
