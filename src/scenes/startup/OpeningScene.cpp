/*
 * Plays the opening story, a run of pictures with text, and then moves to the main scene. If it
 * has been played before, it goes there at once. The pictures are all scheduled at the start with
 * growing delays, while each page of text starts the next when it ends, so the two keep step only
 * while their timings agree. The skip button and the last page leave through the same guarded
 * method.
 */
#include "scenes/startup/OpeningScene.h"

#include <fmt/format.h>

#include <utility>

#include "app/AudioManager.h"
#include "app/DataManager.h"
#include "app/SoundNames.h"
#include "app/StoreKeys.h"
#include "bridge/NotificationManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "scenes/main/TitleScene.h"
#include "scenes/startup/StartUpRoute.h"
#include "scenes/story/StoryStage.h"

namespace quorvane {

using namespace engine;

Handle<Scene> OpeningScene::scene() {
    const auto layer = std::make_shared<OpeningScene>();
    layer->init();
    return Scene::create("OpeningScene", layer);
}

void OpeningScene::init() {
    if (startUp::wasOpeningPlayed()) {
        NotificationManager::getInstance().grantPermission();
        // Left to an action because scene() has not yet wrapped this layer in its scene while init
        // runs.
        run(call([this] { gotoMain(); }));
        return;
    }
    AudioManager::getInstance().playBgm(music::kOpening);
    setDesc();
    story::addBackdrop(*this);
    addPictures();
    createTxtLabel();
    story::addSkipButton(*this, "", [this] { skipBtnCallback(true); });
}

void OpeningScene::setDesc() {
    text_.load("TEXT_OPENING_DESC", kPages);
}

void OpeningScene::addPictures() {
    constexpr float kStaySeconds = story::pageSeconds(StoryText::kLines);
    // One page's whole turn. Page 2 waits two turns and a pause before it fades in, by which time
    // page 1 has faded out.
    constexpr float kTurnSeconds = story::kPause + story::kFade + kStaySeconds + story::kFade;
    for (int page = 0; page < kPages; ++page) {
        // Pages count from 0 and files from 1, so page 0 shows Opening/01.png.
        pictures_[page] = story::addPicture(*this, fmt::format("Opening/0{}.png", page + 1));
        pictures_[page]->run(sequence(delay(static_cast<float>(page) * kTurnSeconds + story::kPause),
                                      fadeIn(story::kFade), delay(kStaySeconds), fadeOut(story::kFade)));
    }
}

// Needs the text loaded and the pictures made, since the labels are created with the first
// picture, on later pages too. The last page leaves without the button's sound.
void OpeningScene::createTxtLabel() {
    text_.createLabels(*this, *pictures_.front());
    text_.play(page_, StoryText::kLines, [this] { page_ + 1 < kPages ? nextCallback() : skipBtnCallback(false); });
}

void OpeningScene::nextCallback() {
    ++page_;
    createTxtLabel();
}

void OpeningScene::skipBtnCallback(bool withSound) {
    // Stops a second exit, such as a tap on skip just as the last page ends.
    if (std::exchange(left_, true)) return;
    auto& audio = AudioManager::getInstance();
    audio.stopBgm();
    if (withSound) audio.playSfx(sfx::kCloseButton);
    gotoMain();
    DataManager::getInstance().saveData(keys::kOpeningPlayed, true);
}

void OpeningScene::gotoMain() {
    // Takes away the pictures with their pending fades, and the skip button, before the change of
    // scene begins.
    removeAllChildren();
    startUp::fadeTo(TitleScene::scene());
}

}  // namespace quorvane
