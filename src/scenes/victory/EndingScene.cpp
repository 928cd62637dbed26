/*
 * Tells one of two picture stories as timed actions, whose callbacks bring the text in and out.
 * Ending A swaps four pictures on one node and finishes with a dialog. Ending B runs three picture
 * nodes side by side from the same moment, with delays worked out so that each takes over from the
 * one before. Both leave through `skipBtnCallback()`, which lets one call through, settles the
 * owed ending and pops the scene.
 */
#include "scenes/victory/EndingScene.h"

#include <fmt/format.h>

#include <utility>

#include "app/AudioManager.h"
#include "app/Game.h"
#include "app/LocaleManager.h"
#include "app/MainScreen.h"
#include "app/SoundNames.h"
#include "battle/OwedEnding.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "scenes/StageMusic.h"
#include "scenes/story/StoryStage.h"

namespace quorvane {

using namespace engine;
using story::kFade, story::kPause;

namespace {

constexpr float kFrameSeconds = 0.2f;
/// The last picture starts this long before the one under it goes, so that no black shows between them.
constexpr float kOverlapSeconds = 0.3f;
constexpr int kDialogZ = 100;
/// The assistant's closing words are spaced as her words are in the game's other dialogs.
constexpr float kClosingLineSpacing = 8;

void startMusic(std::string_view name) {
    AudioManager::getInstance().stopBgm();
    AudioManager::getInstance().playBgm(name);
}

// Each frame lasts 0.2 s, so frames 1 to 4 take 0.8 s and frames 5 to 15 take 2.2 s.
Action sunriseFrames(int first, int last) {
    return animate(Animation::numbered("Ending/ed2_2_{}.png", first, last, kFrameSeconds));
}

}  // namespace

// The backdrop goes in first, so the pictures added after it lie above it. Any value but
// `lastDarkLord` plays ending A, so callers must not pass `none`.
Handle<Scene> EndingScene::scene(Ending ending) {
    const auto layer = std::make_shared<EndingScene>();
    story::addBackdrop(*layer);
    if (ending == Ending::lastDarkLord) {
        layer->setUpEndingB();
    } else {
        layer->setUpEndingA();
    }
    layer->scheduleUpdate();
    return Scene::create("EndingScene", layer);
}

void EndingScene::onEnter() {
    MainScreen::getInstance()->endingShowing = true;
}

// Passes the frame time to the main screen's saving, so that it goes on while the ending covers
// that screen.
void EndingScene::update(float dt) {
    MainScreen::getInstance()->saveNowAndThen(dt);
}

// `lineCounts` must be filled before `stillPage()` reads its first entry, and `picture` must exist
// before the labels are made over it.
void EndingScene::setUpEndingA() {
    setDesc();
    startMusic(music::kEnding);
    lineCounts = {4, 4, 4, 5};
    picture = story::addPicture(*this, "Ending/ed1_1.png");
    createTxtLabel2();

    std::vector<Action> steps;
    for (int page = 0; page < kPages; ++page) {
        // The picture is swapped after the previous page has faded out, so the change is not seen.
        steps.push_back(call([this, page] { picture->setPicture(fmt::format("Ending/ed1_{}.png", page + 1)); }));
        steps.push_back(stillPage(page));
    }
    steps.push_back(call([this] { showSecDlgCallBack(); }));
    picture->run(sequence(std::move(steps)));
    story::addSkipButton(*this, Game::getInstance().languageDir, [this] { skipBtnCallback(true); });
}

// Three pages of text go with three pictures; the count of 0 stands for a fourth page that has no
// text.
void EndingScene::setUpEndingB() {
    trueEnding_ = true;
    setEndingBDesc();
    startMusic(music::kEnding2);
    lineCounts = {2, 2, 1, 0};
    picture = story::addPicture(*this, "Ending/ed2_1.png");
    loopPicture = story::addPicture(*this, "Ending/ed2_2_1.png");
    finalPicture = story::addPicture(*this, "Ending/ed2_2_1.png");

    picture->run(stillPage(0));

    // The first four terms are the whole length of `stillPage(0)`; the last pause leaves a gap
    // before the second picture comes up. A change to the steps of `stillPage()` must be made here
    // too.
    const float vigilStart = kPause + kFade + story::pageSeconds(lineCounts[0]) + kFade + kPause;
    const float vigilSeconds = story::pageSeconds(lineCounts[1]);
    // The frames loop in an action of their own, so they keep moving while the other action fades
    // the picture and tells its page.
    loopPicture->run(repeatForever(sunriseFrames(1, 4)));
    loopPicture->run(sequence(delay(vigilStart), fadeIn(kFade), narrate(1, vigilSeconds), fadeOut(0)));

    // This sequence starts 0.3 s before the looping picture vanishes. Its frames take 2.2 s, so
    // the last page of text comes in about 1.9 s after that picture has gone. Its end leaves the
    // scene without a tap.
    finalPicture->run(sequence(delay(vigilStart + kFade + vigilSeconds - kOverlapSeconds), fadeIn(0),
                               sunriseFrames(5, 15), narrate(2, story::kReading), fadeOut(kFade),
                               call([this] { skipBtnCallback(false); })));
    createTxtLabel();
    story::addSkipButton(*this, "", [this] { skipBtnCallback(true); });
}

// The two calls take no time, so the whole lasts exactly `seconds`, which the sums in
// `setUpEndingB()` rely on. The text starts to fade as the next action begins, so it goes together
// with the picture.
Action EndingScene::narrate(int textPage, float seconds) {
    return sequence(call([this, textPage] { setupEndDesc(textPage); }), delay(seconds),
                    call([this] { fadeOutTextCallBack(); }));
}

Action EndingScene::stillPage(int textPage) {
    // Every page keeps the first one's pace, however many lines it has.
    return sequence(delay(kPause), fadeIn(kFade), narrate(textPage, story::pageSeconds(lineCounts[0])), fadeOut(kFade));
}

void EndingScene::setDesc() {
    text_.load("TEXT_ENDING_DESC", kPages);
}

void EndingScene::setEndingBDesc() {
    text_.load("TEXT_ENDING_B_DESC", kPages - 1);
}

void EndingScene::createTxtLabel2() {
    text_.createLabels(*this, *picture);
}

void EndingScene::createTxtLabel() {
    createTxtLabel2();
    playChainPage();
}

void EndingScene::setupEndDesc(int textPage) {
    text_.reveal(textPage);
}

void EndingScene::fadeOutTextCallBack() {
    text_.fadeOut();
}

// Counts through pages 0 to 3, then opens the closing dialog instead of indexing past
// `lineCounts`.
void EndingScene::nextCallback() {
    if (++chainPage < kPages) {
        playChainPage();
    } else {
        showSecDlgCallBack();
    }
}

// A page without lines only waits. In ending B this keeps page 3, for which no text was loaded,
// from being played.
void EndingScene::playChainPage() {
    const auto next = [this] { nextCallback(); };
    if (lineCounts[chainPage] > 0) {
        text_.play(chainPage, lineCounts[chainPage], next);
    } else {
        text_.wait(kPause + kFade + story::kReading, next);
    }
}

void EndingScene::showSecDlgCallBack() {
    const auto content = Node::create();
    const auto words = content->add(
        Label::create(LocalizedString("TEXT_ENDING_LBL_LABEL"), Game::getInstance().labelFont, 24), {-70, 0});
    words->setLineSpacing(kClosingLineSpacing);
    content->add(Sprite::create("UI/assistant/assistant03.png"), {276.5f, -99})->setAnchorPoint(anchors::bottomRight);

    closingDialog.setCloseCallBack(call([this] { dlgCloseBtnCallback(); }));
    add(closingDialog.root, kDialogZ);
    closingDialog.show(true, content);
    // The story has been told to its last word, which now stands until it is closed.
    owedEnding::settle(trueEnding_);
}

// A tap on the skip button and the end of the story can both arrive here. The flag stops the
// second, which would otherwise pop the scene underneath as well.
void EndingScene::skipBtnCallback(bool withSound) {
    if (std::exchange(leaving, true)) return;
    if (withSound) playSfx(sfx::kCloseButton);
    owedEnding::settle(trueEnding_);
    gotoMain();
}

void EndingScene::gotoMain() {
    AudioManager::getInstance().stopBgm();
    removeAllChildren();
    playStageMusic();
    MainScreen::getInstance()->endingShowing = false;
    Director::getInstance().popScene();
}

}  // namespace quorvane
