/*
 * Runs the victory screen and decides what follows it. `scene()` starts the music and then builds
 * the panel, which measures the battle. Closing or sharing ends in `gotoMain()`, which pops the
 * scene, stores the new baseline and leads on to the review prompt or an ending. An ending left
 * over from an earlier run enters by `playOwedEnding()` and takes the same path from
 * `playEnding()` on.
 */
#include "scenes/victory/KillBossScene.h"

#include <utility>

#include "ads/AdsManager.h"
#include "app/AchManager.h"
#include "app/AudioManager.h"
#include "app/Game.h"
#include "app/LocaleManager.h"
#include "app/SoundNames.h"
#include "app/TextFormat.h"
#include "app/Tutorial.h"
#include "battle/OwedEnding.h"
#include "battle/Progress.h"
#include "engine/scene/Director.h"
#include "scenes/ShareSheet.h"
#include "scenes/StageMusic.h"
#include "scenes/main/TitleScene.h"
#include "scenes/victory/EndingScene.h"

namespace quorvane {

using namespace engine;

namespace {

// A kill has already raised the boss level when its screen comes up.
constexpr int kLevelAfterSecondKill = 3;
constexpr float kFanfareSeconds = 12.15f;

void pushEnding(Ending ending, int achievementId) {
    Director::getInstance().pushScene(EndingScene::scene(ending));
    owedEnding::begin();
    AchManager::getInstance().unlockOnce(achievementId);
    AchManager::getInstance().saveData();
}

}  // namespace

Handle<Scene> KillBossScene::scene(const Handle<Picture>& field, float ceiling, const Rect& column) {
    const auto layer = std::make_shared<KillBossScene>();
    layer->init();
    layer->loadSp(field, ceiling, column);
    return Scene::create("KillBossScene", layer);
}

void KillBossScene::init() {
    auto& audio = AudioManager::getInstance();
    audio.stopBgm();
    audio.playBgm(Game::getInstance().bossLevel == kLevelAfterDarkLord ? music::kVictory2 : music::kVictory1);
    victoryMusicTime = kFanfareSeconds;
    victoryMusicPlaying = true;
    scheduleUpdate();
}

// No banner is shown during the tutorial; `gotoMain()` hides the rectangle in either case.
void KillBossScene::onEnter() {
    TitleScene::getInstance()->killBossShowing = true;
    if (Game::getInstance().isTutorialFinished()) AdsManager::getInstance().showLargestBanner();
}

// Below `kLevelAfterDarkLord` the stage music takes over after 12.15 s. From that level on the
// countdown does not run, and the victory music plays until the screen is left.
void KillBossScene::update(float dt) {
    if (victoryMusicPlaying && Game::getInstance().bossLevel < kLevelAfterDarkLord) {
        victoryMusicTime -= dt;
        if (victoryMusicTime < 0) endVictoryMusic();
    }
    AdsManager::getInstance().update(dt, *this);
    TitleScene::getInstance()->saveNowAndThen(dt);
}

// Clearing the flag makes a second call do nothing, so leaving after the countdown does not start
// the stage music again.
void KillBossScene::endVictoryMusic() {
    if (std::exchange(victoryMusicPlaying, false)) playStageMusic();
}

void KillBossScene::cancelBtnCallback() {
    if (capturing_ || left_) return;
    playSfx(sfx::kCloseButton);
    gotoMain();
}

void KillBossScene::captureBtnCallback() {
    if (capturing_ || left_) return;
    playSfx(sfx::kNormalButton);
    // Set before the capture starts, so that a second tap is ignored and even a result that comes
    // at once can clear it.
    capturing_ = true;
    shareSheet::captureScreen(*this, [this](bool ok, const std::string& path) { saveFileComplete(ok, path); });
}

// A failed capture leaves the screen open with its buttons working again. A successful one marks
// the reward, opens the share sheet and leaves.
void KillBossScene::saveFileComplete(bool succeeded, const std::string& path) {
    capturing_ = false;
    if (left_) return;
    if (!succeeded) {
        shareSheet::sayNotSaved();
        return;
    }
    Game& game = Game::getInstance();
    game.shareRewardPending = true;
    shareSheet::show(
        formatText(LocalizedString("TEXT_KILL_BOSS_SCENE_SHARE_DESC"), summary_.casualties, summary_.bossName), path);
    gotoMain();
    game.inputLocked = false;
}

// The pop comes before `leadOn()`, so an ending is pushed over the scene below and not over this
// one. After the pop only singletons and static functions are used, so nothing depends on this
// layer still being alive.
void KillBossScene::gotoMain() {
    if (std::exchange(left_, true)) return;
    AdsManager::getInstance().hideBanner(banner::kRectangle);
    endVictoryMusic();
    Director::getInstance().popScene();
    TitleScene::getInstance()->killBossShowing = false;
    BattleSummary::storeBaseline();
    leadOn();
}

// The second kill raises the level from 2 to 3 and brings the review prompt; at that level no
// ending is looked up.
void KillBossScene::leadOn() {
    const int level = Game::getInstance().bossLevel;
    if (level == kLevelAfterSecondKill) {
        TitleScene::getInstance()->showReviewDialog();
    } else {
        playEnding(owedEnding::earnedBy(level));
    }
}

// The Dark Lord's fall also finishes the tutorial. `none` is the usual case after a kill and does
// nothing.
void KillBossScene::playEnding(Ending ending) {
    switch (ending) {
        case Ending::darkLord:
            pushEnding(ending, achievement::kAllBosses);
            tutorial::advanceTo(kTutorialFinished);
            break;
        case Ending::lastDarkLord: pushEnding(ending, achievement::kLastDarkLord); break;
        case Ending::none: break;
    }
}

// Goes by the ending recorded as owed and not by the boss level, so the review prompt cannot come
// from here.
bool KillBossScene::playOwedEnding() {
    const owedEnding::Owed owed = owedEnding::takeAtStart();
    if (owed.ending == Ending::none) return false;
    playEnding(owed.ending);
    // If the victory screen was never left, what leaving it does is done now; the rest is done again harmlessly.
    if (!owed.victoryScreenLeft) BattleSummary::storeBaseline();
    return true;
}

}  // namespace quorvane
