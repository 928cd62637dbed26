/*
 * Builds the crystal dialog, keeps its price display in step with the balance, and starts the
 * summon when it is bought. `setup` makes the widgets afresh on each opening and `removeWidgets`
 * drops them, so the handles in `widgets_` are usable only in between. `open_` tells the rest of
 * the class, the video part included, whether that is so. A purchase takes the crystals, hands
 * over to the battle layer and closes the dialog without animation.
 */
#include "scenes/dialogs/crystal/CrystalDialog.h"

#include "ads/AdsManager.h"
#include "app/AudioManager.h"
#include "app/Game.h"
#include "app/LocaleManager.h"
#include "app/MainScreen.h"
#include "app/SoundNames.h"
#include "app/TextFormat.h"
#include "app/widgets/DialogParts.h"
#include "battle/LayerManager.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kBlackoutZ = 1, kPanelZ = 2;
constexpr int kDragonZ = -1, kContentZ = 1, kCloseButtonZ = 4;
constexpr int kWebViewSlot = 1;
constexpr float kScaleSeconds = 0.3f;
constexpr Color kGreyedOut{80, 80, 80};
/// What the price row needs beside the count itself.
constexpr float kPriceRowExtra = 57;
/// Far enough under the top of the well that the panel draws for it that the first line has the room of the sides.
constexpr float kDescriptionDepth = 160;

}  // namespace

void CrystalDialog::show(bool animated) {
    MainScreen::getInstance()->crystalDialogShowing = true;
    // The widgets must exist before the panel can be scaled, and `setup` also clears what an
    // earlier opening left under `root`.
    setup();
    if (animated) {
        widgets_.panel->setScale(0);
        widgets_.panel->run(easeSineOut(scaleTo(kScaleSeconds, 1)));
    }
    open_ = true;
}

void CrystalDialog::hide(bool animated) {
    if (!open_) return;
    if (animated) {
        widgets_.buttons->setEnabled(false);
        // `open_` stays true during the 0.3 s of shrinking, since the widgets are still there and
        // may still be updated. Only `removeWidgets`, at the end of the sequence, makes the dialog
        // count as closed.
        widgets_.panel->run(sequence(easeSineIn(scaleTo(kScaleSeconds, 0)), call([this] { removeWidgets(); })));
    } else {
        removeWidgets();
    }
    AdsManager::getInstance().hideWebViewAds(kWebViewSlot);
}

void CrystalDialog::removeWidgets() {
    root->removeAllChildren();
    // The handles go together with the nodes. From here on they are empty, and code that may run
    // while the dialog is closed has to ask `open_` before using them.
    widgets_ = {};
    rewardDialog_.init();
    open_ = false;
    MainScreen::getInstance()->crystalDialogShowing = false;
}

void CrystalDialog::setup() {
    root->removeAllChildren();
    widgets_ = {};
    root->add(dialog::blackout([this] { btnEmptyCallBack(); }), kBlackoutZ);
    const auto panel = Sprite::create(localised("UI/Crystal/popup_summon_06.png"));
    widgets_.panel = root->add(panel, Game::SCREEN_CENTER + Vec2{0, -30}, kPanelZ);
    panel->add(Sprite::create("summon/summon_06_06.png"), {panel->width() / 2, panel->height() - 100}, kDragonZ);
    panel->add(Menu::create({dialog::closeButtonOn(*panel, [this] { btnCloseCallBack(); })}), kCloseButtonZ);
    // Both offers put their buttons into this menu, so it has to be there before they are added.
    // The close button has a menu of its own, and disabling this one does not affect it.
    widgets_.buttons = panel->add(Menu::create(), kContentZ);
    addSummonOffer();
    addVideoOffer();
    // Needs the labels and the button that `addSummonOffer` makes, and gives the still empty count
    // its text and colours.
    updateDialog();
    setupRewardDialog();
}

Handle<Label> CrystalDialog::addLabel(Node& parent, std::string_view text, float size, Vec2 position, Vec2 anchor) {
    auto label = parent.add(Label::create(text, Game::getInstance().labelFont, size), position, kContentZ);
    label->setAnchorPoint(anchor);
    return label;
}

void CrystalDialog::setUsable(MenuItemImage& button, bool usable) {
    button.setEnabled(usable);
    button.setColor(usable ? colors::white : kGreyedOut);
}

void CrystalDialog::addSummonOffer() {
    Node& panel = *widgets_.panel;
    const float middle = panel.width() / 2, top = panel.height();
    addLabel(panel, LocalizedString("TEXT_CRYSTAL_DIALOG_DESC"), 22, {middle, top - kDescriptionDepth}, anchors::top)
        ->setDimensions({490, 105});

    widgets_.priceRow = panel.add(Node::create(), {middle, top - 300}, kContentZ);
    // The row is centred by its own width, which `updateDialog` sets once the count is known.
    widgets_.priceRow->setAnchorPoint(anchors::center);
    const auto icon = widgets_.priceRow->add(Sprite::create("UI/crystal_s.png"));
    icon->setAnchorPoint(anchors::left);
    widgets_.crystalCount = addLabel(*widgets_.priceRow, "", 24, {icon->width() + 15, 0}, anchors::left);

    const auto button = dialog::button(
        {middle, top / 2 - 25}, [this] { btnSummonCallBack(); }, localised("UI/Crystal/btn_summon_off.png"),
        localised("UI/Crystal/btn_summon_on.png"));
    widgets_.summonButton = widgets_.buttons->add(button);
    const std::string price = formatText(LocalizedString("TEXT_CRYSTAL_DIALOG_PRICE_MSG"), getSummonPrice());
    // Hung 10 under the button's lower edge, so it follows the height of the localised picture.
    // The price is a constant, so the text is written once and `updateDialog` only recolours it.
    widgets_.priceMessage = addLabel(panel, price, 24, {middle, button->getBoundingBox().bottom() - 10}, anchors::top);
}

void CrystalDialog::updateDialog() {
    const int crystals = Game::getInstance().crystals;
    // A balance equal to the price is enough, and buying then leaves 0.
    const bool affordable = crystals >= getSummonPrice();
    widgets_.crystalCount->setString(Game::getStringByComment(crystals));
    // Must follow `setString`, because the label's width changes with its digits; with the old
    // width the row would sit off centre.
    widgets_.priceRow->setContentSize({widgets_.crystalCount->width() + kPriceRowExtra, 0});
    widgets_.crystalCount->setColor(affordable ? colors::white : colors::red);
    widgets_.priceMessage->setColor(affordable ? colors::white : colors::red);
    setUsable(*widgets_.summonButton, affordable);
}

void CrystalDialog::btnCloseCallBack() {
    playSfx(sfx::kNormalButton);
    hide(true);
}

void CrystalDialog::btnSummonCallBack() {
    Game& game = Game::getInstance();
    // Asks the balance again at the moment of the tap, so the subtraction below cannot take it
    // under zero even if the button's state is out of date.
    if (game.crystals < getSummonPrice()) return;
    // Shown as spent from now on, and stored as spent with the dragon's blow (see Game::storeCrystals).
    game.crystals -= getSummonPrice();
    playSfx(sfx::kSummonChargeComplete);
    game.crystalSummonActive = true;
    LayerManager::getInstance()->summonSPAttack();
    game.inputLocked = true;
    // Removes the widgets at once, the summon button among them, so there is no shrinking panel on
    // which it could be pressed again.
    hide(false);
}

}  // namespace quorvane
