#include "scenes/startup/LocaleScene.h"

#include <utility>

#include "ads/AdsManager.h"
#include "app/DataManager.h"
#include "app/Fonts.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "scenes/startup/StartUpRoute.h"

namespace quorvane {

using namespace engine;

namespace {

struct Choice {
    const char* picture;
    LanguageCode language;
};

constexpr Choice kChoices[] = {
    {"language/btn_jp.png", kJapanese},
    {"language/btn_simple.png", kSimplifiedChinese},
    {"language/btn_original.png", kTraditionalChinese},
    {"language/btn_english.png", kEnglish},
};

// No table can supply these: the language is not known yet.
constexpr const char* kPrompts[] = {"言語を選択してください", "请选择语言", "請選擇語言", "Choose your language"};

constexpr float kButtonPitch = 120, kPromptPitch = 31, kPromptSize = 24;
constexpr int kTitleZ = 100;

}  // namespace

Handle<LocaleScene> LocaleScene::create() {
    auto scene = std::make_shared<LocaleScene>();
    scene->init();
    return scene;
}

void LocaleScene::init() {
    const Vec2 middle = Game::SCREEN_CENTER + Vec2(0, 80);
    add(Sprite::create("language/backdrop.png"), Game::SCREEN_CENTER);
    add(Sprite::create("language/frame_language.png"), middle)->setScaleY(1.1f);
    add(Sprite::create("language/ttl_language.png"), middle + Vec2(-130, 270), kTitleZ);
    addButtons(middle + Vec2(0, 25));
    addPrompts(middle + Vec2(0, 192));
}

void LocaleScene::addButtons(Vec2 first) {
    for (Vec2 position = first; const Choice& choice : kChoices) {
        const auto button = add(Button::create(choice.picture), position);
        button->addClickEventListener([this, choice] { switchBtnCallback(choice.language); });
        position.y -= kButtonPitch;
    }
}

void LocaleScene::addPrompts(Vec2 first) {
    for (Vec2 position = first; const char* prompt : kPrompts) {
        add(Label::create(prompt, fonts::kSystem, kPromptSize), position);
        position.y -= kPromptPitch;
    }
}

void LocaleScene::switchBtnCallback(LanguageCode language) {
    if (left_) return;
    LocaleManager::getInstance().setLanguage(language);
    Game::getInstance().applyLanguage();
    DataManager::getInstance().saveData(keys::kLanguageChosen, 1);
    gototitle();
}

void LocaleScene::gototitle() {
    if (!std::exchange(left_, true)) startUp::fadeTo(startUp::sceneAfterLanguageChoice());
}

void LocaleScene::onExitTransitionDidStart() {
    AdsManager::getInstance().hideBanner(/*force=*/true);
}

}  // namespace quorvane
