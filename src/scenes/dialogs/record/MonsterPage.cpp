/*
 * Builds the monster tab of the record dialog, which presents one boss at a time, with arrows to
 * its neighbours. `initMonsterPage` loads the texts and creates the labels, the picture window and
 * the arrows, all without a boss; `showBoss` then fills them and may be called only after that. An
 * arrow asks `recordRules` for the neighbour of `showingBossType` and passes it to `showBoss`.
 * Whether the boss has been defeated decides between its data and the "No Data" display. Boss
 * types count from 1, while the tables and records count from 0.
 */
#include <fmt/format.h>

#include "app/AudioManager.h"
#include "app/ContentTables.h"
#include "app/Game.h"
#include "app/LocaleManager.h"
#include "app/SoundNames.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/PagedScrollView.h"
#include "battle/boss/BossRules.h"
#include "battle/boss/BossTypes.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "scenes/dialogs/record/RecordDialog.h"
#include "scenes/dialogs/record/RecordRules.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kRuleZ = 1, kWindowZ = 2, kArrowsZ = 1;
constexpr float kMonsterFontSize = 16, kMonsterRowHeight = 30;
constexpr Size kWindowSize{580, 424};
constexpr Color kNoDataColor{237, 30, 25};
/// The name is written in the band between the frame's gilt top and the first rule, which lies this far down.
constexpr float kNameBandDepth = 37, kFrameRim = 6;
constexpr Size kNameBox{420, 24};

/// What brings each boss's body whole into the window, by type - 1, at the size the field shows it.
constexpr std::array<Vec2, kBossTypeCount> kPictureOffsets = {{{0, 0},
                                                               {-35, 16},
                                                               {10, 0},
                                                               {5, 45},
                                                               {0, 0},
                                                               {0, 0},
                                                               {20, 7},
                                                               {0, 0},
                                                               {8, 99},
                                                               {0, 0},
                                                               {0, -25},
                                                               {0, 12},
                                                               {0, -35},
                                                               {7, -20},
                                                               {12, -7}}};

void addRule(Node& frame, float y, Vec2 anchor) {
    frame.add(Sprite::create("UI/Record/menu_play_record_footer.png"), {0, y}, kRuleZ)->setAnchorPoint(anchor);
}

}  // namespace

void RecordDialog::setMonsterContent() {
    const LocaleManager& texts = LocaleManager::getInstance();
    for (int row = 0; row < kMonsterRowCount; ++row)
        monsterCaptions_[row] = texts.getString("TEXT_RECORD_BOSS_STATISTIC_DESC", {row});
    for (int index = 0; index < kBossTypeCount; ++index) {
        // `bossName` takes the type, which starts at 1, whereas the description text is looked up
        // by the index from 0.
        bossNames_[index] = bossName(index + 1);
        bossDescriptions_[index] = texts.getString("TEXT_RECORD_BOSS_DESC", {index});
    }
}

void RecordDialog::initMonsterPage() {
    // The captions must be loaded first, since the rows below are built from them.
    setMonsterContent();
    const Game& game = Game::getInstance();
    const auto frame = addPage(kMonsterTab);
    Node& page = *pages_[kMonsterTab];
    addRule(*frame, frame->height() - 37, anchors::topLeft);
    addRule(*frame, 0, anchors::bottomLeft);
    addRule(*frame, 390, anchors::topLeft);

    bossName_ = frame->add(Label::create("", game.boldFont, 24, kNameBox), kTextZ);
    bossName_->setAnchorPoint(anchors::left);
    // Its line hangs from the top of a box lower than itself; the line, not the box, goes in the band's middle.
    const float bandMiddle = frame->height() - (kNameBandDepth + kFrameRim) / 2;
    bossName_->setPosition({15, bandMiddle + (bossName_->getLineHeight() - kNameBox.height) / 2});
    addPictureWindow(*frame);
    addArrows();

    const auto addMonsterRow = [&](int row) {
        // Rows go down from -80 in steps of 30, which puts number, hit points and regeneration at
        // -80, -110 and -140.
        return addRow(page, -80 - kMonsterRowHeight * static_cast<float>(row), monsterCaptions_[row], kMonsterFontSize,
                      kMonsterFontSize, kMonsterRowHeight);
    };
    bossNumber_ = addMonsterRow(0);
    bossHp_ = addMonsterRow(1);
    bossRegeneration_ = addMonsterRow(2);
    bossDescription_ = page.add(Label::create("", game.statFont, kMonsterFontSize, {500, 160}), {-20, -240}, kTextZ);
    bossDescription_->setLineSpacing(10);
}

void RecordDialog::addPictureWindow(Node& frame) {
    pictureWindow_ = frame.add(PagedScrollView::create(kWindowSize), {7, 388}, kWindowZ);
    // The container is as large as the window and touch is off, so the player cannot scroll it.
    // The view serves to clip the picture and to shift it by the offset that `showBoss` sets.
    pictureWindow_->setContainerSize(kWindowSize);
    pictureWindow_->setTouchEnabled(false);
    pictureWindow_->setSnapEnable(false);
    // Starts without a picture; `showBoss` loads one when it comes to a defeated boss.
    bossPicture_ = pictureWindow_->getContainer().add(std::make_shared<Sprite>(), kWindowSize.center());
    // Under the arrows, which are the only way on from here.
    noRecordPicture_ = pages_[kMonsterTab]->add(Sprite::create("UI/menu_monster_info_no_record.png"), {0, 170});
}

void RecordDialog::addArrows() {
    const auto menu = pages_[kMonsterTab]->add(Menu::create(), kArrowsZ);
    for (const bool next : {false, true}) {
        const float side = next ? 1 : -1;
        const auto arrow = dialog::button(
            {}, [this, next] { nextBossBtnCallback(next); }, "UI/slide_left.png");
        // Puts the arrow's outer edge 30 inside the frame's side. In a frame 600 wide, an arrow 60
        // wide would be centred at 240 or -240.
        const Vec2 home{side * (frameSize_.width / 2 - arrow->width() / 2 - 30), frameSize_.height / 2 - 260};
        // One picture serves both: as it is for the next boss on the right, and mirrored by a
        // scale of -1 for the previous one on the left.
        menu->add(arrow, home)->setScaleX(side);
        // Each arrow drifts 20 outwards in half a second and jumps back to `home`. The jump resets
        // the position each round, so the arrow cannot wander off.
        arrow->run(repeatForever(sequence(moveTo(0.5f, home + Vec2{side * 20, 0}), place(home))));
    }
}

void RecordDialog::nextBossBtnCallback(bool next) {
    showBoss(recordRules::neighbourBoss(showingBossType, next));
}

bool RecordDialog::isShowingBossDefeated() const {
    // Records are numbered from 0, so type 1 has record 0.
    return BattleRecManager::getInstance().getRecByID(showingBossType - 1)->cleared;
}

void RecordDialog::showBoss(int type) {
    playSfx(sfx::kNormalButton);
    // Must be set before `isShowingBossDefeated`, which reads it; otherwise the new boss would be
    // judged by the record of the one before.
    showingBossType = type;
    const int index = type - 1;
    const bool defeated = isShowingBossDefeated();
    const auto reveal = [defeated](Label& label, const std::string& text) {
        // Applies the same choice to name, hit points and regeneration: the text in white, or "No
        // Data" in red. The boss number does not go through it and is written either way.
        label.setString(defeated ? text : "No Data");
        label.setColor(defeated ? colors::white : kNoDataColor);
    };
    bossNumber_->setString(recordRules::bossNumber(type));
    reveal(*bossName_, bossNames_[index]);
    reveal(*bossHp_, Game::getStringByComment(bossRules::MaxHpByLevel[index]));
    reveal(*bossRegeneration_, Game::getStringByComment(bossRules::myRecoverHPTime[index]));
    // An undefeated boss gets an empty description, which also clears the text of the boss shown
    // before.
    bossDescription_->setString(defeated ? bossDescriptions_[index] : "");

    noRecordPicture_->setVisible(!defeated);
    bossPicture_->setVisible(defeated);
    // For an undefeated boss the sprite keeps its old picture, scale and offset, which do not
    // matter while it is hidden.
    if (defeated) {
        // The type is used twice and padded to two digits, so type 3 loads
        // "Boss/03/03_idle01.png".
        bossPicture_->setPicture(fmt::format("Boss/{0:02}/{0:02}_idle01.png", type));
        // The last Dark Lord's wings are broader than the window at full size; the field draws him smaller too.
        bossPicture_->setScale(bossTypeInfo(type).scale);
        // Looked up by index, so type 9 takes the ninth entry and is moved by 8 and 99.
        pictureWindow_->setContentOffset(kPictureOffsets[index]);
    }
    // Comes last, when `showingBossType` and the widgets already belong to the new boss.
    refreshShareButton();
}

}  // namespace quorvane
