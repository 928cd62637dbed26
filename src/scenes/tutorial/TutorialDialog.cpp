/*
 * Shows the tutorial's pages and turns them, driven by a status number. `changeTutorial` looks the
 * number up in the script's tables, shows its page if there is one to show, and closes the dialog
 * if the status calls for that. A tap cuts the running animations short and moves on by one
 * status. The parts are built once by `init` and reused, except the text lines, which are made
 * anew for each page. `shown` falls only when the closing animation ends.
 */
#include "scenes/tutorial/TutorialDialog.h"

#include <fmt/format.h>

#include "app/AudioManager.h"
#include "app/Game.h"
#include "app/LocaleManager.h"
#include "app/SoundNames.h"
#include "app/Tutorial.h"
#include "app/widgets/DialogParts.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "scenes/tutorial/TutorialScript.h"

namespace quorvane {

using namespace engine;
using namespace tutorial;

namespace {

enum Z { kBackdropZ = 1, kHelpZ = 10, kAssistantZ = 505, kBalloonZ = 508, kTextZ = 510 };

/// The root stands this far left of the screen's corner.
constexpr float kRootShift = 20;
/// The help picture stands this far above the middle of the screen, unless it would then cut the hit points.
constexpr float kHelpRise = 100;
constexpr float kLinePitch = 30;

std::string assistantPath(int number) {
    return fmt::format("UI/assistant/assistant{:02}.png", number);
}

std::string helpPath(int number) {
    return localised(fmt::format("UI/assistant/help{:02}.png", number));
}

}  // namespace

void TutorialDialog::init() {
    root = Node::create();
    root->setPositionX(-kRootShift);
    root->setVisible(false);
    descInfo();

    // Children are placed relative to the shifted root, so the shift is added back: x 320 becomes
    // 340 in the root and 320 on the screen.
    const Vec2 centre = Game::SCREEN_CENTER + Vec2(kRootShift, 0);
    const auto blackout = dialog::button(
        centre, [this] { nextBtnCallback(); }, dialog::kBlackoutPicture);
    tapMenu = root->add(Menu::create({blackout}));

    backdrop = root->add(Sprite::create("UI/assistant/bg_assistant.png"), {Game::SCREEN_CENTER.x, 0}, kBackdropZ);
    backdrop->setAnchorPoint(anchors::bottom);
    helpPicture = root->add(Sprite::create(helpPath(1)), centre + Vec2(0, kHelpRise), kHelpZ);
    // These three must stay in order: the lines take their place from the balloon and the
    // assistant, and the bars take theirs from the lines.
    addSpeaker();
    createTxtLabel();
    addTextBars();
}

void TutorialDialog::descInfo() {
    fontSize = 17;
    for (int number = 0; number < kLastTutorialStatus; ++number) {
        const Page* page = findPage(number);
        // Statuses without a page or a text key keep four empty lines.
        if (!page || page->textKey.empty()) continue;
        int line = 0;
        for (std::string& text : pageTexts[number])
            text = LocaleManager::getInstance().getString(page->textKey, {line++});
    }
}

void TutorialDialog::addSpeaker() {
    assistant = root->add(Sprite::create(assistantPath(2)), kAssistantZ);
    assistant->setPosition(assistant->getContentSize().center() + Vec2(Game::SCREEN_CENTER.x + 205, 100));

    // Measured from the centre, so that the balloon stays beside her on a wide screen.
    balloon = root->add(Sprite::create("UI/assistant/assistant_dialog.png"), kBalloonZ);
    // The balloon's left edge is 290 left of the middle, and its centre 40 above hers, which is at
    // half her height plus 100.
    balloon->setPosition({Game::SCREEN_CENTER.x - 290 + balloon->width() / 2, assistant->height() / 2 + 140});
}

void TutorialDialog::addTextBars() {
    for (std::size_t line = 0; line < kLineCount; ++line) {
        const auto& bar = textBars[line] = root->add(Sprite::create("UI/assistant/txtbar.png"), kTextZ);
        bar->setAnchorPoint(anchors::right);
        // The bar begins 10 left of its text and is held at its right end, so shrinking its width
        // to 0 uncovers the line from left to right.
        bar->setPosition(lineLabels[line]->getPosition() + Vec2(bar->width() - 10, 0));
    }
}

void TutorialDialog::createTxtLabel() {
    Vec2 position{balloon->getBoundingBox().left() + 30, assistant->getBoundingBox().top() + 10};
    for (auto& label : lineLabels) {
        if (label) label->removeFromParent();
        label = root->add(Label::create("", Game::getInstance().statFont, fontSize, {500, 26}), position, kTextZ);
        label->setAnchorPoint(anchors::left);
        position.y -= kLinePitch;
    }
}

void TutorialDialog::show(int openingStatus) {
    shown = true;
    changeTutorial(openingStatus);
}

void TutorialDialog::changeTutorial(int newStatus) {
    // Stored before the page is shown, because `showLines` picks its texts by `status`.
    status = Game::getInstance().tutorialStatus = newStatus;
    if (const Page* page = findPage(status); page && page->entrance != Entrance::never) showPage(*page);
    if (const Close* closing = findClose(status)) close(*closing);
}

void TutorialDialog::showPage(const Page& page) {
    const bool opening = page.entrance == Entrance::opening;
    assistant->setPicture(assistantPath(page.assistantPicture));
    if (opening) fadeSpeakerIn();
    // An opening page waits 1 s: 0.5 s for her fade and 0.5 s for the balloon's after it. On a
    // continuing page they are already there.
    showLines(opening ? 1 : 0);
    showHelp(page);
    root->setVisible(true);
}

void TutorialDialog::fadeSpeakerIn() {
    assistant->setOpacity(0);
    assistant->run(fadeIn(0.5f));
    balloon->setOpacity(0);
    balloon->run(sequence(delay(0.5f), fadeIn(0.5f)));
}

// The text is switched on in one go, behind a bar that has just become opaque, and the bars then
// shrink one after another. On an opening page the text is there at 1.5 s, the first bar shrinks
// until 3.5 s, and the fourth from 7.5 to 9.5 s.
void TutorialDialog::showLines(float wait) {
    constexpr float kSecondsPerLine = 2;
    createTxtLabel();
    for (std::size_t line = 0; line < kLineCount; ++line) {
        Label& label = *lineLabels[line];
        label.setString(pageTexts[status][line]);
        label.setOpacity(0);
        label.run(sequence(delay(wait + 0.5f), fadeIn(0)));

        Sprite& bar = *textBars[line];
        bar.setOpacity(0);
        bar.setScaleX(1);
        bar.run(sequence(delay(wait), fadeIn(0.5f), delay(kSecondsPerLine * static_cast<float>(line)),
                         scaleTo(kSecondsPerLine, 0, 1)));
    }
}

void TutorialDialog::showHelp(const Page& page) {
    // Picture 0 keeps the present one. Placing comes after the change, since it depends on the
    // picture's height.
    if (page.helpPicture != 0) helpPicture->setPicture(helpPath(page.helpPicture));
    placeHelp();
    // `unchanged` and `replaced` pass both tests and leave the visibility as it was. A pop-up also
    // restores the opacity, which `hide` takes to 0.
    if (page.help == Help::hidden) helpPicture->setVisible(false);
    if (page.help == Help::popsUp) {
        helpPicture->setVisible(true);
        helpPicture->setOpacity(255);
        helpPicture->setScaleY(0);
        helpPicture->run(scaleTo(0.2f, 1));
    }
}

void TutorialDialog::keepHelpClearOf(const Rect& hitPoints) {
    if (hitPoints == helpHitPoints) return;
    helpHitPoints = hitPoints;
    placeHelp();
}

void TutorialDialog::placeHelp() {
    // The picture may cover the hit points whole, for Pipa has the floor, but half a figure peeping out over its
    // edge looks broken. On a tall phone they hang that low, and the picture steps down under them.
    const float half = helpPicture->height() / 2, lift = root->getPositionY();
    float y = Game::SCREEN_CENTER.y + kHelpRise;
    const float top = lift + y + half;
    // Hit points are in screen points, hence `lift`. Say the picture is 300 high and its centre at
    // 580, so its top is at 730. A frame from 700 to 760 would be cut, and the centre drops to
    // 550, top at 700. A frame from 600 to 700 is covered whole and one above 730 is not touched,
    // so neither moves it.
    if (!helpHitPoints.empty() && helpHitPoints.bottom() < top && top < helpHitPoints.top())
        y = helpHitPoints.bottom() - lift - half;
    helpPicture->setPositionY(y);
}

Rect TutorialDialog::helpArea() const {
    // The opacity counts too: in `hide` the picture is gone after 0.3 s, while the root stays
    // visible until 0.9 s.
    if (!root->isVisible() || !helpPicture->isVisible() || helpPicture->getOpacity() == 0) return {};
    return helpPicture->screenBox();
}

void TutorialDialog::nextBtnCallback() {
    AudioManager::getInstance().stopSfx();
    playSfx(sfx::kNormalButton);
    // The dialog is already closing. Going on would stop the assistant's actions in
    // `completePage`, and with them the call at the end of `hide` that clears `shown`.
    if (findClose(status)) return;
    completePage();
    changeTutorial(status + 1);
}

// Puts each part where its animation would have ended, so that nothing of the old page runs on
// into the next: text opaque, bars shrunk away, help picture at full height.
void TutorialDialog::completePage() {
    const auto reveal = [](Node& part) {
        part.stopAllActions();
        part.setOpacity(255);
    };
    reveal(*assistant);
    reveal(*balloon);
    for (const auto& label : lineLabels) reveal(*label);
    for (const auto& bar : textBars) {
        reveal(*bar);
        bar->setScaleX(0);
    }
    helpPicture->stopAllActions();
    helpPicture->setScaleY(1);
}

void TutorialDialog::close(const Close& close) {
    Game& game = Game::getInstance();
    advanceTo(close.status);
    if (close.restartsHint) game.tutorialHintStep = 0;
    if (close.unlocksInput) game.inputLocked = false;
    if (close.gift > 0) {
        game.addCoin(close.gift);
        // Saved together with the gift, so that the coins do not wait for a later save.
        game.SaveProcess();
    }
    hide();
}

void TutorialDialog::hide() {
    const Action fade = fadeOut(0.3f);
    helpPicture->run(fade);
    for (const auto& label : lineLabels) label->run(fade);
    for (const auto& bar : textBars) bar->run(fade);
    balloon->run(sequence(delay(0.3f), fade));
    // She goes last: lines, bars and help fade until 0.3 s, the balloon until 0.6 s, she until 0.9
    // s. Only then can the driver open another page.
    assistant->run(sequence(delay(0.6f), fade, call([this] {
                                root->setVisible(false);
                                shown = false;
                            })));
}

bool TutorialDialog::checkActionFinish() const {
    const auto busy = [](const auto& part) { return part->hasRunningActions(); };
    // The help picture is not asked: its 0.2 s pop-up and 0.3 s fade end well before the last bar
    // or the assistant is done.
    return !busy(assistant) && !busy(balloon) && std::ranges::none_of(lineLabels, busy) &&
           std::ranges::none_of(textBars, busy);
}

std::vector<Rect> TutorialDialog::pictureBoxes() const {
    if (!root->isVisible()) return {};
    std::vector<Rect> boxes;
    for (const auto& picture : {backdrop, helpPicture}) {
        if (picture->isVisible()) boxes.push_back(picture->screenBox());
    }
    return boxes;
}

}  // namespace quorvane
