#include "app/AudioManager.h"
#include "app/ContentTables.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/SoundNames.h"
#include "app/StoreKeys.h"
#include "engine/base/Clock.h"
#include "scenes/dialogs/login/LoginBonusDialog.h"
#include "scenes/dialogs/login/LoginBonusRules.h"
#include "scenes/main/TitleScene.h"

namespace quorvane {

void TitleScene::checkDailyReward() {
    Game& game = Game::getInstance();
    auto& store = DataManager::getInstance();
    const std::tm now = engine::wallclock::localNow();
    const std::int64_t days =
        loginBonus::daysBetween({game.dailyRewardYear, game.dailyRewardYday}, {now.tm_year, now.tm_yday});
    if (days > 0) {
        // The slot and its day are stored together and at once, so that no later check can count the day again.
        game.dailyRewardState = loginBonus::advance(game.dailyRewardState, days);
        game.SaveDailyReward();
        game.SaveDailyDate();
        store.saveData(keys::kDailyDialogDue, true);
        dailyRewardDue_ = true;
    } else if (store.loadData(keys::kDailyDialogDue, false)) {
        dailyRewardDue_ = true;
    }
    showDueDailyReward();
}

void TitleScene::showDueDailyReward() {
    if (!dailyRewardDue_) return;
    // A bonus that is open shows the days as they were, and is built again with the new one.
    const bool bonusOpen = dailyRewardDialog && !dailyRewardDialog->isClosing();
    if (!bonusOpen && (dailyRewardDialog || isBusy())) return;
    dailyRewardDue_ = false;
    showDailyReward();
}

void TitleScene::showDailyReward() {
    dailyRewardDialog = std::make_unique<LoginBonusDialog>(*this);
    dailyRewardShowing = true;
}

void TitleScene::btnDailyReward(int day) {
    Game& game = Game::getInstance();
    if (game.dailyRewardState[day] != loginBonus::kClaimable) return;
    playSfx(sfx::kDialogReward);
    game.crystals += DAILYREWARD[day];
    game.dailyRewardState[day] = loginBonus::kClaimed;
    game.SaveDailyReward();
    game.saveData();
    dailyRewardDialog->stamp(day);
}

void TitleScene::btnHideDailyRewardCallBack() {
    if (dailyRewardDialog->isClosing()) return;
    playSfx(sfx::kNormalButton);
    dailyRewardDialog->close([this] {
        dailyRewardDialog.reset();
        dailyRewardShowing = false;
        // A new day that came while it closed is still to be shown.
        DataManager::getInstance().saveData(keys::kDailyDialogDue, dailyRewardDue_);
    });
}

}  // namespace quorvane
