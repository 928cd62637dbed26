/*
 * Lays out the login bonus days in a modal window and shows which are locked, open or claimed. The
 * constructor reads the slots from `Game` once, builds a cell for each through `addDay`, and then
 * slides the window in. Afterwards the dialog follows the game's state only through `stamp`, which
 * the caller uses to mark a day as claimed. Taps are passed to the scene with the day's index, and
 * the scene must outlive the dialog, because the buttons hold a reference to it.
 */
#include "scenes/dialogs/login/LoginBonusDialog.h"

#include "app/ContentTables.h"
#include "app/Game.h"
#include "app/LocaleManager.h"
#include "app/TextFormat.h"
#include "engine/scene/Sprite.h"
#include "engine/text/DigitLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "scenes/dialogs/login/LoginBonusRules.h"
#include "scenes/main/TitleScene.h"
#include "scenes/main/ZOrder.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kDaysPerRow = 5;
constexpr Vec2 kFirstDay{-204, 220};  // from the middle of the window's lower edge
// Five columns 102 apart run from -204 to 204, evenly about the window's middle. The second row
// lies 140 lower, at 80.
constexpr Vec2 kDayPitch{102, -140};
constexpr float kCaptionRise = 80, kCaptionSize = 20;
constexpr Size kDigitCell{22, 30};
constexpr Color kLockedGrey{215, 215, 215};

/// What follows "loginbonus" in the names of a day's pictures. Each row ends on a large day.
std::string variant(int day, bool locked) {
    // Index 4 and index 9 end their rows. A locked day 4 gives "_up_notpress.png", an open day 0
    // just ".png".
    return std::string(day % kDaysPerRow == kDaysPerRow - 1 ? "_up" : "") + (locked ? "_notpress" : "") + ".png";
}

void addAmount(Node& button, int day, bool locked) {
    // The strip's "/" cell is the multiplication sign.
    const auto amount = DigitLabel::create(fmt::format("/ {}", DAILYREWARD[day]),
                                           "UI/num_loginbonus" + variant(day, locked), kDigitCell, '/');
    amount->setAnchorPoint(anchors::bottomRight);
    if (locked) amount->setColor(kLockedGrey);
    button.add(amount, {button.width() - 5, 5});
}

}  // namespace

LoginBonusDialog::LoginBonusDialog(TitleScene& scene)
    : modal_(scene, mainZ::kLoginBonus, "UI/menu_popup_window_L.png",
             [&scene] { scene.btnHideDailyRewardCallBack(); }) {
    const Game& game = Game::getInstance();
    Node& window = modal_.frame();
    window.add(Sprite::create(localised("UI/loguinbonusTitle.png")), {window.width() / 2, window.height() - 15})
        ->setAnchorPoint(anchors::top);
    for (int day = 0; day < kDailyRewardDays; ++day) addDay(scene, day, game.dailyRewardState[day]);
    modal_.slideIn();
}

void LoginBonusDialog::addDay(TitleScene& scene, int day, int slot) {
    Node& window = modal_.frame();
    const int row = day / kDaysPerRow, column = day % kDaysPerRow;
    const Vec2 position = kFirstDay + Vec2(window.width() / 2 + kDayPitch.x * column, kDayPitch.y * row);
    const bool locked = loginBonus::isLocked(slot);

    const std::string picture = "UI/btn_loginbonus" + variant(day, locked);
    const auto button = window.add(Button::create(picture, picture), position, 1);
    // Locked days report their taps as well; what a tap leads to is up to the scene.
    button->addClickEventListener([&scene, day] { scene.btnDailyReward(day); });
    addAmount(*button, day, locked);
    // Each day gets its stamp now, hidden unless already claimed, so that `stamp` has only to show
    // it.
    stamps_[day] = button->add(Sprite::create("UI/get.png"), button->getContentSize().center(), 1);
    stamps_[day]->setVisible(slot == loginBonus::kClaimed);

    // Indices start at 0 and captions at 1, so index 0 is written as day 1.
    const std::string caption = formatText(LocalizedString("TEXT_DAILY_REWARD_DAY"), day + 1);
    window.add(Label::create(caption, Game::getInstance().labelFont, kCaptionSize), position + Vec2(0, kCaptionRise))
        ->setAnchorPoint(anchors::top);
}

void LoginBonusDialog::stamp(int day) {
    stamps_[day]->setVisible(true);
}

void LoginBonusDialog::close(std::function<void()> done) {
    // Set before the window moves, so `isClosing` is already true while it slides out and when
    // `done` is called.
    closing_ = true;
    modal_.slideOut(std::move(done));
}

}  // namespace quorvane
