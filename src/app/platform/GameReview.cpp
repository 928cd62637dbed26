/*
 * Opens the store page or the review prompt on request and passes the player's answer to
 * storeReviewListener. On the China release the setter stores no listener and both requests do
 * nothing.
 */
#include "app/Game.h"
#include "app/platform/PostToListener.h"
#include "app/platform/StorePage.h"
#include "bridge/CommonFunction.h"
#include "bridge/Listeners.h"

namespace quorvane {
namespace {

bool hasStore() {
    return !CommonFunction::getInstance().isChinaRelease();
}

}  // namespace

void Game::setStoreReviewListener(StoreReviewListener* listener) {
    if (hasStore()) storeReviewListener = listener;
}

// Calls the listener directly, before returning. The slot is read once, so the test and the call
// see the same pointer.
void Game::review() {
    if (!hasStore()) return;
    openStorePage();
    // The store never says whether the player really rated.
    if (StoreReviewListener* listener = storeReviewListener) listener->onStoreReviewRated();
}

void Game::showReview(bool force) {
    if (hasStore()) engine::ReviewPrompt::getInstance().show(force);
}

void Game::showSignificantEventReview(bool) {
    // The review plug-in of this platform counts no events.
}

void Game::onDisplayAlert() {}

void Game::onRate() {
    postIfListening(storeReviewListener, &StoreReviewListener::onStoreReviewRated);
}

void Game::onDeclineToRate() {
    postIfListening(storeReviewListener, &StoreReviewListener::onStoreReviewDeclined);
}

// Putting it off reaches the listener as onStoreReviewDeclined, the same as a refusal.
void Game::onRemindLater() {
    onDeclineToRate();
}

}  // namespace quorvane
