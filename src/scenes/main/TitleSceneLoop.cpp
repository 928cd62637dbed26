#include <algorithm>

#include "ads/AdsManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "battle/BattleRules.h"
#include "battle/LayerManager.h"
#include "battle/boss/BossAI.h"
#include "battle/field/GameNode.h"
#include "engine/action/Actions.h"
#include "engine/base/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "scenes/dialogs/crystal/CrystalDialog.h"
#include "scenes/dialogs/record/RecordDialog.h"
#include "scenes/hud/BossHpDisplay.h"
#include "scenes/hud/Header.h"
#include "scenes/hud/LoadingScreen.h"
#include "scenes/hud/SideButtons.h"
#include "scenes/hud/VideoButton.h"
#include "scenes/main/TitleScene.h"
#include "scenes/tutorial/TutorialDialog.h"
#include "scenes/tutorial/TutorialDriver.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kShakeReach = 30;
/// How far the field must be from its top for the arrow that leads there to appear.
constexpr float kFarFromTop = 300;

void countDown(float& cooldown, std::string_view key, float dt) {
    if (cooldown > 0) DataManager::getInstance().saveData(key, cooldown -= dt);
}

}  // namespace

void TitleScene::update(float dt) {
    followInputLock();
    checkSaveProcress();
    refreshHeader();
    shakeField(dt);
    bossHpProress();
    answerBossRequests();
    countCooldowns(dt);
    if (loading) {
        loadingScreen_->animateDots(dt);
    } else {
        tutorialProcess();
    }
    gameNode->update(dt);
    if (recordDialog->root->isVisible()) recordDialog->update();
    AdsManager::getInstance().update(dt, *this);
    saveNowAndThen(dt);
    spUnitprocess();
    casinoProcess();
    answerSummonRequest();
    hideCoveredWebAd();
    if (crystalDialogShowing) crystalDialog->updateVideoTime();
    showDueDailyReward();
    showLaunchAd();
    // Once the field and the boss's frame stand where they will be drawn. The help picture hangs just under the copy's
    // frame, and steps down under the hit points where they hang low.
    tutorialDialog->keepHelpClearOf(lowestHpFrame());
    takePicture();
    followPicture();
}

BossAI& TitleScene::boss() const {
    return *gameNode->layerManager->boss;
}

bool TitleScene::isFieldInView() const {
    return gameNode->baseNode->isVisible() && !isFieldCovered();
}

bool TitleScene::isScrolledAwayFromTop() const {
    return gameNode->GetOffsetY() >= gameNode->GetMinOffsetY() + kFarFromTop;
}

void TitleScene::followInputLock() {
    Game& game = Game::getInstance();
    // The summon is over before the boss has fallen. What opened in between would be left behind the kill screen.
    if (gameNode->killScreenDue) game.inputLocked = true;
    const bool free = !game.inputLocked;
    buttons->buttonMenu->setEnabled(free);
    rankingButton->setEnabled(free);
    videoButton->setEnabled(free);
    fwkAdsButton->setEnabled(free);
    gameNode->setTouchEnable(free);
    gameNode->setWarningEnable(game.bossAttackWarning);
    setWarningEnable(game.bossAttackWarning);
}

void TitleScene::setWarningEnable(bool on) {
    if (on != buttons->isWarningShown()) buttons->showWarning(on && isFieldInView());
}

void TitleScene::refreshHeader() {
    const Game& game = Game::getInstance();
    header->showCoins(game.coins);
    header->showPower(game.battlePower, game.morale);
    const std::int64_t power = battleRules::powerPerSecond(game.battlePower, game.morale);
    header->showUnderPowered(power <= neededPower[game.enabledFloors - 1] / 5);
    header->showFigures(!recordShowing);
}

void TitleScene::setLabelColor() {
    header->showMorale(Game::getInstance().morale);
}

void TitleScene::moraleAddSpeedCallback() {
    int& morale = Game::getInstance().morale;
    float nextTick = 1;
    if (morale < kMaxMorale) {
        if (isTutorialFinished()) DataManager::getInstance().saveData(keys::kMorale, ++morale);
        if (morale >= kStartingMorale) nextTick = 6;
    }
    morale = std::min(morale, kMaxMorale);
    setLabelColor();
    run(after(nextTick, [this] { moraleAddSpeedCallback(); }));
}

void TitleScene::shakeField(float dt) {
    float& timeLeft = Game::getInstance().screenShakeTime;
    if (timeLeft <= 0) return;
    timeLeft -= dt;
    const float x = fgRangeRand(-kShakeReach, kShakeReach);
    const float y = fgRangeRand(-kShakeReach, kShakeReach);

    // Enlarged about the middle of the screen, the field has enough to spare that its edges stay out of sight.
    const float growth = timeLeft > 0 ? 2 * kShakeReach / Game::SCREEN_SIZE.width : 0;
    gameNode->baseNode->setScale(1 + growth);
    gameNode->baseNode->setPosition(timeLeft > 0 ? Vec2(x, y) - Game::SCREEN_CENTER * growth : Vec2());
}

void TitleScene::bossHpProress() {
    const BossAI::Change change = boss().takeBarAndCoinChanges();
    if (change.coins > 0) header->celebrate(change.coins, payOutCorner());

    // The boss's own frame is in view from here on, and shows these itself.
    const float bossInView =
        Game::SCREEN_SAFE_TOP - static_cast<float>(tower::court(Game::getInstance().enabledFloors)) - 195;
    hpDisplay->showNumbers(!buttons->isWarningShown());
    if (gameNode->GetOffsetY() > bossInView) {
        if (change.healed > 0) hpDisplay->floatHealing(change.healed);
        if (change.taken > 0 && boss().nowBossHp() > 0) hpDisplay->floatDamage(change.taken);
    }

    // Until the header's frame takes over, the boss's own stays under the header. The fireball warning hangs over the
    // top of the field, where the boss's own may be; the header's then stands in, in the lane that the warning leaves.
    const bool headerFrame = isScrolledAwayFromTop() || buttons->isWarningShown();
    boss().lowerHpFrameLimit(isScrolledAwayFromTop() ? 0 : gameNode->GetOffsetY() - gameNode->GetMinOffsetY());
    boss().showHpFrame(!buttons->isWarningShown());
    hpDisplay->show(boss().nowBossHp(), boss().nowBossMaxHp(), headerFrame && !isFieldCovered());
}

Rect TitleScene::lowestHpFrame() const {
    Rect lowest = hpDisplay->isShown() ? hpDisplay->frameArea() : Rect();
    if (const Rect own = boss().hpFrameArea(); !own.empty() && (lowest.empty() || own.bottom() < lowest.bottom()))
        lowest = own;
    return lowest;
}

void TitleScene::answerBossRequests() {
    if (std::exchange(boss().scrollToBossPending, false)) gameNode->moveToTop();
    if (std::exchange(boss().killHitPending, false)) gameNode->killScreenDue = Game::getInstance().inputLocked = true;
}

void TitleScene::countCooldowns(float dt) {
    countDown(Game::getInstance().casinoCooldown, keys::kCasinoCooldown, dt);
    countDown(screenshotCooldown, keys::kScreenshotCooldown, dt);
}

void TitleScene::tutorialProcess() {
    tutorialStatusCopy = Game::getInstance().tutorialStatus;
    buttons->buttonMenu->setVisible(isTutorialFinished());
    tutorialDriver_->update(tutorialStatusCopy);
}

void TitleScene::saveNowAndThen(float dt) {
    if (saveTimer > 0) {
        saveTimer -= dt;
        return;
    }
    saveTimer = kSaveSeconds;
    Game::getInstance().SaveProcess();
    saveBossHpProcess();
}

void TitleScene::saveBossHpProcess() {
    boss().storeHp();
}

void TitleScene::answerSummonRequest() {
    if (!gameNode->layerManager->getSummonCreateFlag()) return;
    createSummonSp();
    gameNode->layerManager->resetSummonCreateFlag();
}

bool TitleScene::isShareBonusDue() const {
    const Game& game = Game::getInstance();
    return game.isTutorialFinished() && wallclock::now() - game.lastShareTime >= kShareBonusSeconds;
}

}  // namespace quorvane
