#include "app/AudioManager.h"
#include "app/ContentTables.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/LocaleManager.h"
#include "app/SoundNames.h"
#include "app/StoreKeys.h"
#include "app/TextFormat.h"
#include "battle/boss/BossAI.h"
#include "battle/boss/BossRules.h"
#include "engine/base/Clock.h"
#include "engine/scene/Sprite.h"
#include "engine/store/Preferences.h"
#include "scenes/ShareSheet.h"
#include "scenes/dialogs/record/RecordDialog.h"
#include "scenes/hud/SideButtons.h"
#include "scenes/main/TitleScene.h"
#include "scenes/main/ZOrder.h"

namespace quorvane {

void TitleScene::captureBtnCallback() {
    startShare(screenshotSharePending);
}

void TitleScene::reocrdShare() {
    startShare(recordSharePending);
}

void TitleScene::startShare(bool& pending) {
    if (capturing_) return;
    playSfx(sfx::kNormalButton);
    pending = true;
    saveScreenshot("captureScene.png");
}

void TitleScene::saveScreenshot(const std::string& name) {
    capturing_ = Game::getInstance().inputLocked = true;
    if (name.ends_with(".png") || name.ends_with(".jpg")) {
        shareSheet::captureScreen(*this, [this](bool ok, const std::string& path) { saveFileComplete(ok, path); });
    } else {
        saveFileComplete(false, {});
    }
}

void TitleScene::saveFileComplete(bool succeeded, const std::string& path) {
    if (succeeded) {
        shareSheet::show(shareMessage(), path);
    } else {
        // No result will come to clear these, and the next share must not be taken for this one.
        screenshotSharePending = recordSharePending = false;
        shareSheet::sayNotSaved();
    }
    capturing_ = false;
    // The battle record stays open, and the field under it must stay deaf.
    Game::getInstance().inputLocked = recordShowing;
}

std::string TitleScene::shareMessage() const {
    if (recordSharePending)
        return formatText(LocalizedString("TEXT_RECORD_SHARE_DESC"), bossName(recordDialog->getShowingBossType()));
    return fmt::format("{} {}", Game::getInstance().battleCasualties, LocalizedString("TEXT_SHARE_DESC"));
}

void TitleScene::onSocialShareSuccess() {
    Game& game = Game::getInstance();
    if (game.shareRewardPending) payVictoryShare();
    if (screenshotSharePending && isShareBonusDue()) payScreenshotBonus();
    endShare();
}

void TitleScene::payVictoryShare() {
    Game& game = Game::getInstance();
    game.addCoin(bossRules::shareReward(game.battlePower, game.morale));
    // The victory screen may be the last thing the game shows: the coins go to the disk before its next frame.
    game.SaveProcess();
    engine::Preferences::getInstance().commitWritten();
}

void TitleScene::payScreenshotBonus() {
    Game& game = Game::getInstance();
    // The time first: the pay-out commits at once, and the hour's wait must go with it.
    game.lastShareTime = engine::wallclock::now();
    DataManager::getInstance().saveData(keys::kShareTime, game.lastShareTime);
    boss().pressShareAddRecoveryPoint();
    buttons->shareBadge->setVisible(false);
}

void TitleScene::onSocialShareFailed() {
    endShare();
}

void TitleScene::endShare() {
    recordSharePending = screenshotSharePending = Game::getInstance().shareRewardPending = false;
}

void TitleScene::shareBtnCallback() {
    if (Game::getInstance().crystalSummonActive) return;
    shareSheet::show(LocalizedString("TEXT_SHARE_DESC"), "Icon@2x.png", "http://");
}

}  // namespace quorvane
