/*
 * Builds the button that opens the leaderboard, prints the player's rank on it, and answers the
 * game service's callbacks. A successful sign-in asks for the rank, and the rank's arrival
 * replaces the placeholder on the button. One leaderboard name serves both the request and the
 * display, so the rank shown belongs to the list the button opens.
 */
#include "app/AudioManager.h"
#include "app/Game.h"
#include "app/SoundNames.h"
#include "engine/base/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "scenes/main/TitleScene.h"
#include "scenes/main/ZOrder.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr const char* kLeaderboard = "score-ranking";
/// Until the service has named a rank, which it never does for a player who is not signed in.
constexpr const char* kNoRank = "---";
/// Left of the floors' tabs, which scroll by, and below the altar's power bar.
constexpr float kFromRight = 64, kFromBottom = 62;

}  // namespace

void TitleScene::setUpRanking() {
    const Game& game = Game::getInstance();
    const std::string picture = localised("UI/ranking.png");
    rankingButton =
        add(Button::create(picture, picture),
            {Game::SCREEN_SIZE.width - kFromRight, Game::SCREEN_SAFE_BOTTOM + kFromBottom}, mainZ::kRanking);
    rankingButton->setAnchorPoint(anchors::bottomRight);
    rankingButton->addClickEventListener([this] { btnRankingCallBack(); });
    // Stays hidden until followPicture shows it, which needs the tutorial finished and the casino
    // closed.
    rankingButton->setVisible(false);

    // A child of the button, so the rank hides and moves with it. Anchored at its right edge, 40
    // in from the button's, so a longer rank grows leftwards.
    rankLabel = rankingButton->add(Label::create(kNoRank, game.boldFont, 22), {rankingButton->width() - 40, 23}, 1);
    rankLabel->setAnchorPoint(anchors::right);
}

void TitleScene::btnRankingCallBack() {
    Game::getInstance().showLeaderboard(kLeaderboard, false);
}

// Signing out or an error leaves the last rank on the label.
void TitleScene::onGameCenterConnectionStatusChanged(int status) {
    if (status == connection::kSignedIn) {
        log::info("gamecenter signned in");
        Game::getInstance().getLeaderboardRanking(kLeaderboard);
    } else if (status == connection::kSignedOut) {
        log::info("gamecenter signned out");
    } else if (status == connection::kError) {
        log::info("gamecenter error");
    }
}

// Writes straight to the label, so setUpRanking must have run before a rank can arrive.
void TitleScene::onGameCenterRankRetrieved(const std::string& /*name*/, std::int64_t rank) {
    rankLabel->setString(std::to_string(rank));
}

void TitleScene::gameCenterBtnCallback() {
    playSfx(sfx::kButton);
}

void TitleScene::achievementBtnCallback() {
    Game::getInstance().showAchievements();
}

void TitleScene::signInBtnCallback() {
    Game::getInstance().signInGameCenter();
}

void TitleScene::signOutBtnCallback() {
    Game::getInstance().signOutGameCenter();
}

}  // namespace quorvane
