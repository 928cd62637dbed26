/*
 * Builds the dialog's dark backdrop, its three pages and the tabs, share and close buttons over
 * them, and opens and closes the whole. The pages and buttons hang on content_, which swells and
 * shrinks while the backdrop stays still. selectTab decides which page shows, and closed_ tells
 * the callbacks that the dialog is on its way out. init has to run before the rest, since show,
 * hide and the callbacks use the nodes it makes.
 */
#include "scenes/dialogs/record/RecordDialog.h"

#include <fmt/format.h>

#include <utility>

#include "app/AchManager.h"
#include "app/AudioManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/SoundNames.h"
#include "app/StoreKeys.h"
#include "app/widgets/DialogParts.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "scenes/main/TitleScene.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kContentZ = 1, kMenuZ = 500;
constexpr float kTabGap = 5;

/// How far the pages stand below the centre of the screen.
float pageOffset(float screenTop) {
    // On a screen 960 high, 860 is under the 946 needed, so the offset is (946 - 960) / 2 = -7. At
    // 1136 there is room and it is -69. A negative offset raises the pages.
    constexpr float kRoomNeeded = 946, kMargin = 100, kUsualOffset = -69;
    return screenTop - kMargin < kRoomNeeded ? (kRoomNeeded - screenTop) * 0.5f : kUsualOffset;
}

std::string tabPicture(int tab, bool selected) {
    // In the order of the Tab values, which index it: tab 1, selected, gives
    // btn_tab_monster_on.png.
    constexpr std::array kNames = {"record", "monster", "achievement"};
    return localised(fmt::format("UI/btn_tab_{}_{}.png", kNames[tab], selected ? "on" : "off"));
}

}  // namespace

void RecordDialog::init() {
    root = Node::create();
    root->add(dialog::blackout());
    content_ = root->add(Node::create(), Game::SCREEN_CENTER, kContentZ);
    // Has to be known before the first page is made, as addPage and addButtons both place by it.
    pageOffset_ = pageOffset(Game::SCREEN_SIZE.height);
    initRecordPage();
    initMonsterPage();
    initAchPage();
    // Comes after the pages, whose frame size places the buttons, and before selectTab, which
    // repaints the tabs and the share button.
    addButtons();
    selectTab(kRecordTab);
    root->setVisible(false);
}

Handle<Sprite> RecordDialog::addPage(Tab tab) {
    pages_[tab] = content_->add(Node::create(), {0, -pageOffset_});
    pages_[tab]->setVisible(false);
    auto frame = pages_[tab]->add(Sprite::create("UI/menu_base.png"));
    // The pages share one frame picture, so whichever was added last leaves the same size for
    // addButtons.
    frameSize_ = frame->getContentSize();
    return frame;
}

Handle<Label> RecordDialog::addRow(Node& page, float y, const std::string& caption, float captionSize, float valueSize,
                                   float height) {
    const std::string& font = Game::getInstance().statFont;
    // Caption and value have boxes of equal width, shifted 60 to either side of the page's middle.
    // The boxes overlap, and only their opposite alignment keeps the texts apart.
    const Size box{420, height};
    page.add(Label::create(caption, font, captionSize, box), {-60, y}, kTextZ);
    return page.add(Label::create("", font, valueSize, box, HAlign::right), {60, y}, kTextZ);
}

void RecordDialog::addButtons() {
    // The frame as content_ sees it: the pages stand at -pageOffset_ there, and the rectangle
    // starts half a frame down and left of that.
    const Rect frame(Vec2{0, -pageOffset_} - frameSize_.center(), frameSize_);
    shareButton_ = dialog::button(
        {}, [this] { twitterBtnCallback(); }, localised("UI/btn_share_result.png"),
        localised("UI/btn_share_result_press.png"));
    shareButton_->setPositionY(frame.bottom() + shareButton_->height());
    const auto close = dialog::closeButton({}, [this] { cancelBtnCallback(); });
    close->setPosition({frame.right() - close->width() + 65, frame.top() + 5});
    addTabs(*content_->add(Menu::create({shareButton_, close}), kMenuZ), {frame.left(), frame.top()});
}

void RecordDialog::addTabs(Menu& menu, Vec2 corner) {
    // Also in the order of the Tab values; a new tab needs an entry here and in tabPicture.
    constexpr std::array kCallbacks = {&RecordDialog::recordBtnCallback, &RecordDialog::monsterBatchBtnCallback,
                                       &RecordDialog::achBatchBtnCallback};
    for (int tab = 0; tab < kTabCount; ++tab) {
        const auto item = dialog::button({}, std::bind_front(kCallbacks[tab], this), tabPicture(tab, false));
        corner.x += kTabGap;
        // The corner is the tab's lower left, so the tabs stand on the frame's upper edge. With
        // pictures 100 wide they start 5, 110 and 215 from its left.
        tabs_[tab] = menu.add(item, corner + item->getContentSize().center(), kTabCount);
        corner.x += item->width();
    }
    Node& last = *tabs_[kAchievementTab];
    newBadge_ = last.add(dialog::badge("UI/new.png"), {last.width() - 35, last.height() - 20}, 1);
    newBadge_->setVisible(false);
}

void RecordDialog::show() {
    // Until this is cleared, the close and share buttons ignore taps.
    closed_ = false;
    Game::getInstance().inputLocked = true;
    root->setVisible(true);
    dialog::popUp(*content_);
    showBoss(showingBossType);
    countOpening();
    for (int id = 0; id < kAchievementCount; ++id) UpdateAchButton(id);
    // Only lights the badge; opening the achievements by their tab puts it out.
    if (AchManager::getInstance().isAnyNewAch()) newBadge_->setVisible(true);
    MainScreen::getInstance()->recordShowing = true;
}

void RecordDialog::countOpening() {
    constexpr float kFadeSeconds = 1.5f;
    // An even result brings the break and an odd one does not, so openings take turns.
    if (DataManager::getInstance().addToCounter(keys::kInterstitialCount, 1) % 2 == 0)
        TitleScene::getInstance()->fadeToAdBreak(kFadeSeconds);
}

void RecordDialog::hide() {
    closed_ = true;
    Game::getInstance().inputLocked = false;
    root->setVisible(false);
    MainScreen::getInstance()->recordShowing = false;
}

void RecordDialog::update() {
    updateRecordData();
    revealLastAchievement();
}

void RecordDialog::cancelBtnCallback() {
    // A second tap while the dialog shrinks finds closed_ already set and does nothing, so the
    // sound and the shrinking happen once.
    if (std::exchange(closed_, true)) return;
    playSfx(sfx::kCloseButton);
    // Stops a pop-up that is still running, which would otherwise pull the scale against the
    // shrinking.
    content_->stopAllActions();
    // hide waits for the end of the shrinking, so the game's input stays locked until the dialog
    // is gone.
    content_->run(sequence(dialog::swellTo(0), call([this] { hide(); })));
}

void RecordDialog::twitterBtnCallback() {
    if (closed_) return;
    playSfx(sfx::kNormalButton);
    TitleScene::getInstance()->reocrdShare();
}

void RecordDialog::recordBtnCallback() {
    playSfx(sfx::kNormalButton);
    selectTab(kRecordTab);
}

void RecordDialog::monsterBatchBtnCallback() {
    bossBtnBtnCallback(showingBossType);
}

// Serves both the bestiary's tab, with the boss shown last, and the portraits on the statistics
// page, with their own type.
void RecordDialog::bossBtnBtnCallback(int type) {
    selectTab(kMonsterTab);
    showBoss(type);
}

void RecordDialog::achBatchBtnCallback() {
    playSfx(sfx::kNormalButton);
    selectTab(kAchievementTab);
    AchManager::getInstance().clearUnlockedNew();
    newBadge_->setVisible(false);
}

void RecordDialog::changeBatchBtnCallback() {
    playSfx(sfx::kNormalButton);
    const bool wasOnRecord = pages_[kRecordTab]->isVisible();
    pages_[kRecordTab]->setVisible(!wasOnRecord);
    pages_[kMonsterTab]->setVisible(wasOnRecord);
}

void RecordDialog::selectTab(Tab selected) {
    for (int tab = 0; tab < kTabCount; ++tab) {
        pages_[tab]->setVisible(tab == selected);
        tabs_[tab]->setNormalImage(tabPicture(tab, tab == selected));
    }
    // Comes last, because it reads which page is visible.
    refreshShareButton();
}

void RecordDialog::refreshShareButton() {
    // The statistics can be shared at any time, a bestiary entry only once its boss is defeated,
    // and the achievements not at all.
    shareButton_->setVisible(pages_[kRecordTab]->isVisible() ||
                             (pages_[kMonsterTab]->isVisible() && isShowingBossDefeated()));
}

}  // namespace quorvane
