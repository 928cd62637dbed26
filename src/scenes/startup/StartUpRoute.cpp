/*
 * Picks the next start-up scene from flags in the save. A fresh save leads to the language choice,
 * one with only the language chosen to the opening, and one with both flags to the title.
 */
#include "scenes/startup/StartUpRoute.h"

#include "app/DataManager.h"
#include "app/StoreKeys.h"
#include "engine/scene/Director.h"
#include "scenes/main/TitleScene.h"
#include "scenes/startup/LocaleScene.h"
#include "scenes/startup/OpeningScene.h"

namespace quorvane::startUp {

using namespace engine;

Handle<Scene> sceneAfterSplash() {
    // A missing value, or one other than 1, counts as not chosen.
    const bool languageChosen = DataManager::getInstance().loadData(keys::kLanguageChosen, 0) == 1;
    return languageChosen ? sceneAfterLanguageChoice() : LocaleScene::create();
}

Handle<Scene> sceneAfterLanguageChoice() {
    return wasOpeningPlayed() ? TitleScene::scene() : OpeningScene::scene();
}

bool wasOpeningPlayed() {
    return DataManager::getInstance().loadData(keys::kOpeningPlayed, false);
}

void fadeTo(Handle<Scene> next) {
    constexpr float kFadeSeconds = 1.5f;
    Director::getInstance().replaceScene(std::move(next), kFadeSeconds);
}

}  // namespace quorvane::startUp
