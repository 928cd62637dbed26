/*
 * Sorts an answer by the keyword found in its name and passes it to the matching listener through
 * the main thread's queue or, for social media, stores it.
 */
#include <cstdlib>

#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "app/platform/PostToListener.h"
#include "app/platform/PromotionRules.h"
#include "bridge/CallbackNames.h"
#include "bridge/Listeners.h"

namespace quorvane {

void Game::onCommonCallback(const std::string& name, const std::string& value) {
    const Game& game = getInstance();
    const auto mentions = [&name](const char* keyword) { return name.find(keyword) != std::string::npos; };
    const bool yes = value == callbacks::kYes;

    // The first keyword found wins, so the order of these tests counts. This branch posts even if
    // the slot is empty now; the listener is looked up when the event runs.
    if (mentions(callbacks::kGameShare)) {
        postToListener(game.socialShareListener,
                       yes ? &SocialShareListener::onSocialShareSuccess : &SocialShareListener::onSocialShareFailed);
    } else if (mentions(callbacks::kUserConsent)) {
        postIfListening(game.userConsentListener, &UserConsentListener::onUserConsentResult, yes);
    } else if (mentions(callbacks::kRank)) {
        // Text without a leading number gives rank 0.
        const std::int64_t rank = std::strtoll(value.c_str(), nullptr, 10);
        postIfListening(game.gameCenterListener, &GameCenterListener::onGameCenterRankRetrieved, name, rank);
    } else if (mentions(callbacks::kSocialMedia)) {
        // Stores the count at which showSocialMediaPromotion stops asking, unencrypted because it
        // is read that way there.
        if (yes) DataManager::getInstance().saveData(keys::kPromotionCount, promotion::kMaxCount, /*encrypt=*/false);
    } else {
        postIfListening(game.commonListener, &CommonListener::onCommonEvent, name, value);
    }
}

}  // namespace quorvane
