/*
 * Answers the controls around the field, moves between field and casino, and tells the rest of the
 * scene what is open. The casino is entered and left through one request flag, read once a frame.
 * Entering sets the casino flag and the input lock together and leaving clears both, and the
 * checks at the end build on these flags.
 */
#include "ads/AdsManager.h"
#include "app/AudioManager.h"
#include "app/Game.h"
#include "app/SoundNames.h"
#include "battle/LayerManager.h"
#include "battle/boss/BossAI.h"
#include "battle/field/GameNode.h"
#include "scenes/StageMusic.h"
#include "scenes/dialogs/casino/ConsinoDialog.h"
#include "scenes/dialogs/crystal/CrystalDialog.h"
#include "scenes/dialogs/record/RecordDialog.h"
#include "scenes/hud/SideButtons.h"
#include "scenes/main/TitleScene.h"

namespace quorvane {

using namespace engine;

void TitleScene::focusBtnCallback() {
    if (Game::getInstance().inputLocked) return;
    playSfx(sfx::kNormalButton);
    // With a fireball about, the field scrolls to it; otherwise it goes to the top.
    if (boss().isFireEnemy()) {
        gameNode->movetoEmemy();
    } else {
        gameNode->moveToTop();
    }
}

void TitleScene::moveToBottomBtnCallback() {
    playSfx(sfx::kNormalButton);
    gameNode->moveToBottom();
}

void TitleScene::moveToTopBtnCallback() {
    playSfx(sfx::kNormalButton);
    gameNode->moveToTop();
}

void TitleScene::recordBtnCallback() {
    const Game& game = Game::getInstance();
    if (game.inputLocked || game.crystalSummonActive) return;
    playSfx(sfx::kNormalButton);
    recordDialog->show();
}

void TitleScene::soundBtnCallback() {
    auto& audio = AudioManager::getInstance();
    // The new state is the opposite of what the audio manager has now, not of soundOn, because an
    // ad can silence the game while soundOn stays true. A tap then turns the sound on.
    const bool on = soundOn = !audio.getAudio();
    buttons->showSound(on);
    if (!on) audio.stopAll();
    audio.setAudio(on);
    if (on) playStageMusic();
}

void TitleScene::showCrystalDialog() {
    if (isTutorialFinished()) crystalDialog->show(true);
}

void TitleScene::casinoProcess() {
    Game& game = Game::getInstance();
    if (!game.casinoRequest) return;
    // The lock gives the direction: unlocked leads into the casino, which sets the lock, so the
    // next request finds it set and leads back.
    if (game.inputLocked) {
        gameBtnCallback();
    } else {
        consinoBtnCallback();
    }
    game.casinoRequest = false;
}

void TitleScene::consinoBtnCallback() {
    playSfx(sfx::kCasinoStart);
    AudioManager::getInstance().stopBgm();
    gameNode->hide();
    consinoDialog->show();
    casinoShowing = Game::getInstance().inputLocked = true;
}

void TitleScene::gameBtnCallback() {
    gameNode->show();
    consinoDialog->hide();
    casinoShowing = Game::getInstance().inputLocked = false;
    playStageMusic();
}

bool TitleScene::isFieldCovered() const {
    return consinoDialog->tileLayer->isVisible();
}

bool TitleScene::isDialogOpen() const {
    return casinoShowing || endingShowing || reviewShowing || dailyRewardShowing || recordShowing || popUpShowing ||
           crystalDialogShowing || killBossShowing || videoDialogShowing || videoRewardShowing || adsRestDialog;
}

bool TitleScene::isBusy() const {
    const Game& game = Game::getInstance();
    // A due kill screen counts even during loading, when the input lock alone does not.
    return isDialogOpen() || adBreakShowing || AdsManager::getInstance().isInterrupting() || gameNode->killScreenDue ||
           (game.inputLocked && !loading);
}

}  // namespace quorvane
