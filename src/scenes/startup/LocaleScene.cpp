/*
 * Lets the player pick a language from a column of buttons under a prompt written in each of the
 * languages. A tap sets the language, has the game apply it, records that a choice was made and
 * fades to the next scene. The flag left_ marks that the scene is being left, and makes later taps
 * do nothing.
 */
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

// The order here is the order on screen, from the top down. kPrompts keeps an order of its own.
constexpr Choice kChoices[] = {
    {"language/btn_jp.png", kJapanese},
    {"language/btn_simple.png", kSimplifiedChinese},
    {"language/btn_original.png", kTraditionalChinese},
    {"language/btn_english.png", kEnglish},
};

struct Prompt {
    const char* text;
    /// Each line is set in its own language's letter forms, whatever the game's language is yet.
    const char* locale;
};

// No table can supply these: the language is not known yet.
constexpr Prompt kPrompts[] = {
    {"言語を選択してください", "ja"},
    {"请选择语言", "zh-Hans"},
    {"請選擇語言", "zh-Hant"},
    {"Choose your language", "en"},
};

constexpr float kButtonPitch = 120, kPromptSize = 24;
/// Nearly half the size between lines, and the block centred between the title's rule and the first button.
constexpr float kPromptPitch = 35, kFirstPromptRise = 176;
constexpr int kTitleZ = 100;

}  // namespace

Handle<LocaleScene> LocaleScene::create() {
    auto scene = std::make_shared<LocaleScene>();
    scene->init();
    return scene;
}

void LocaleScene::init() {
    // The frame, title, buttons and prompts are all placed from this point, so they move together,
    // while the backdrop stays centred on the screen.
    const Vec2 middle = Game::SCREEN_CENTER + Vec2(0, 80);
    add(Sprite::create("language/backdrop.png"), Game::SCREEN_CENTER);
    add(Sprite::create("language/frame_language.png"), middle)->setScaleY(1.1f);
    add(Sprite::create("language/ttl_language.png"), middle + Vec2(-130, 270), kTitleZ);
    const Vec2 firstButton = middle + Vec2(0, 25);
    addButtons(firstButton);
    addPrompts(firstButton + Vec2(0, kFirstPromptRise));
}

// With the first button 25 above the middle and a pitch of 120, the four stand at 25, -95, -215
// and -335 from it.
void LocaleScene::addButtons(Vec2 first) {
    for (Vec2 position = first; const Choice& choice : kChoices) {
        const auto button = add(Button::create(choice.picture), position);
        button->addClickEventListener([this, choice] { switchBtnCallback(choice.language); });
        position.y -= kButtonPitch;
    }
}

// Four lines at a pitch of 35 take up 105, so the last prompt stands 176 - 105 = 71 above the
// first button's centre.
void LocaleScene::addPrompts(Vec2 first) {
    for (Vec2 position = first; const auto [text, locale] : kPrompts) {
        add(Label::create(text, fonts::kSystem, kPromptSize), position)->setLocale(locale);
        position.y -= kPromptPitch;
    }
}

// The language is set before the game applies it, and the choice is saved before the next scene is
// picked. The flag is only read here: gototitle sets it.
void LocaleScene::switchBtnCallback(LanguageCode language) {
    if (left_) return;
    LocaleManager::getInstance().setLanguage(language);
    Game::getInstance().applyLanguage();
    DataManager::getInstance().saveData(keys::kLanguageChosen, 1);
    gototitle();
}

void LocaleScene::gototitle() {
    // The exchange sets the flag and returns its old value in one step, so the fade starts once
    // even if this is called directly.
    if (!std::exchange(left_, true)) startUp::fadeTo(startUp::sceneAfterLanguageChoice());
}

void LocaleScene::onExitTransitionDidStart() {
    AdsManager::getInstance().hideBanner(/*force=*/true);
}

}  // namespace quorvane
