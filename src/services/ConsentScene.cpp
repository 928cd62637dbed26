/*
 * Listens for the answer before the platform's dialog opens, so that none is missed, and stops
 * listening on exit; the answer is stored before it is handed on and the scene popped.
 */
#include "services/ConsentScene.h"

#include "app/Game.h"
#include "engine/scene/Director.h"
#include "services/ConsentManager.h"

namespace quorvane {

void ConsentScene::onEnter() {
    Game::getInstance().setUserConsentListener(this);
    ConsentManager::getInstance().showUserConsentDialog();
}

void ConsentScene::onExit() {
    Game::getInstance().setUserConsentListener(nullptr);
}

void ConsentScene::onUserConsentResult(bool given) {
    ConsentManager::getInstance().setUserConsent(given);
    ConsentManager::getInstance().updateUserConsent();
    engine::Director::getInstance().popScene();
}

}  // namespace quorvane
