/*
 * Builds the two panels of a floor's drawer at the same spot and switches from the introduction to
 * the hired one when told to. The hired panel gets its figures and items from outside, through
 * `showLevel`, `showAttack` and `showItems`. Whether an item is on sale or owned is not stored
 * separately: the visibility of its marks is the record, and the queries read it back. Presses go
 * out through the functions in `Buttons`.
 */
#include "floors/JobPanels.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "app/LocaleManager.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "floors/Tower.h"

namespace quorvane {

using namespace engine;

namespace {

// Lifts pictures and text above the panel's background, which is added without a depth.
constexpr int kContentZ = 1;
constexpr float kItemPitch = 108;
/// Between the count and the add button: no wider, or three figures in the broadest font reach the "Lv" before them.
constexpr float kLevelGap = 11;

Handle<MenuItemImage> createAddButton(const std::function<void()>& pressed) {
    return MenuItemImage::create("UI/btn_add.png", "UI/btn_add_press.png", pressed);
}

}  // namespace

JobPanels::JobPanels(Node& slider, int floorNumber, float y, const Buttons& buttons)
    : floorNumber_(floorNumber), introPanel(slider.add(Node::create())), hiredPanel(slider.add(Node::create())) {
    // The introduction must come first: the hired panel takes its position and bounds from
    // `introPanelBackground`.
    buildIntroPanel(y, buttons);
    buildHiredPanel(buttons);
    hiredPanel->setVisible(false);
}

void JobPanels::buildIntroPanel(float y, const Buttons& buttons) {
    introPanelBackground = introPanel->add(Sprite::create("UI/menu_job_base01.png"));
    // Half a width past the screen's edge puts the panel's left side exactly on that edge, so
    // nothing shows until the slider moves.
    introPanelBackground->setPosition({Game::SCREEN_SIZE.width + introPanelBackground->width() / 2, y});
    // Taken after the position is set, because the whole row below is measured from this box.
    const Rect panel = introPanelBackground->getBoundingBox();

    // The picture, the title and the button stand in a row.
    const auto picture = Sprite::create(fmt::format("UI/menu_job/job_img_{:02}.png", floorNumber_));
    const auto title = createTitle();
    const auto addButton = createAddButton(buttons.add);
    const float left = panel.left() + 20;
    const float rowY = panel.top() - 53;
    introPanel->add(picture, {left + picture->width() / 2, rowY}, kContentZ);
    // Each piece starts where the one before ends, and positions are middles. With a picture 100
    // wide, a title of 200 and a button of 60, the title's middle is at `left` + 200 and the
    // button's at `left` + 335, the last 5 being a gap.
    introPanel->add(title, {left + picture->width() + title->width() / 2, rowY}, kContentZ);
    addButton->setPosition({left + picture->width() + title->width() + addButton->width() / 2 + 5, rowY});
    introPanel->add(Menu::create({addButton}));

    const std::string text = LocalizedString(fmt::format("TEXT_HERO_CREATE_DESC_LEVEL_{}", floorNumber_));
    const Size box{floorNumber_ == 1 ? panel.size.width - 60 : 540, 400};
    const auto description = Label::create(text, Game::getInstance().labelFont, 20, box);
    description->setAnchorPoint(anchors::left);
    introPanel->add(description, {left, rowY - picture->height() / 2 - 230}, kContentZ);
}

void JobPanels::buildHiredPanel(const Buttons& buttons) {
    const Game& game = Game::getInstance();
    const Vec2 center = introPanelBackground->getPosition();
    // Only the last job's panel picture comes from the language directory; the other floors share
    // one for all languages.
    const std::string prefix = floorNumber_ == tower::kJobCount ? game.languageDir : "";
    hiredPanel->add(Sprite::create(prefix + "UI/menu_job_base02.png"), center);
    hiredPanel->add(createTitle(), center + Vec2(-270, 20), kContentZ)->setAnchorPoint(anchors::left);
    addAttackReadout();

    const auto addButton = createAddButton(buttons.add);
    // The items and the level figure are placed from this point too, so moving the button moves
    // them sideways with it.
    const Vec2 addAt = center + Vec2(-addButton->width() / 2 - 75, -50);
    addButton->setPosition(addAt);
    const auto menu = hiredPanel->add(Menu::create({addButton}));
    for (int item = 0; item < kItemsPerFloor; ++item) {
        // The same menu takes the add button and the items, which stand 120, 228 and 336 to the
        // right of that button.
        addItem(item, {addAt.x + 120 + kItemPitch * item, center.y - 37}, *menu, buttons);
    }

    levelLabel = Label::create("0", game.boldFont, 40);
    // Anchored on the right, the number grows to the left, away from the button, as it gains
    // digits.
    levelLabel->setAnchorPoint(anchors::right);
    hiredPanel->add(levelLabel, addAt + Vec2(-addButton->width() / 2 - kLevelGap, -10), kContentZ);
}

void JobPanels::addAttackReadout() {
    const Rect panel = introPanelBackground->getBoundingBox();
    // The readout is placed by its end, 7 lower on floor 1 than on the others.
    const Vec2 end{panel.center().x + 270, panel.top() - (floorNumber_ == 1 ? 32 : 25)};
    attack_.build(*hiredPanel, end, kContentZ);
}

void JobPanels::addItem(int item, Vec2 position, Menu& menu, const Buttons& buttons) {
    const std::string locked = fmt::format("UI/menu_item/item_rock_{:02}_{:02}.png", floorNumber_, item + 1);
    // Copies the function and the item number, because the button outlives this call and the
    // `buttons` reference may not.
    const auto pressed = [press = buttons.item, item] { press(item); };
    // Both states show the locked picture until `showItems` puts the item on sale.
    itemButtons[item] = menu.add(MenuItemImage::create(locked, locked, pressed), position);

    const std::string bought = localised("UI/menu_item/item_bought.png");
    boughtMarks[item] = hiredPanel->add(Sprite::create(bought), position, kContentZ);
    boughtMarks[item]->setVisible(false);
    // Starts visible, which is what makes `isItemAvailable` false at first.
    lockedMarks[item] = hiredPanel->add(Sprite::create("UI/menu_item/item_locked.png"), position, kContentZ);
}

// Makes a new sprite on each call, as both panels need a title of their own.
Handle<Sprite> JobPanels::createTitle() const {
    return Sprite::create(localised(fmt::format("UI/menu_job/ttl_job_{:02}.png", floorNumber_)));
}

bool JobPanels::showsIntro() const {
    return introPanel->isVisible();
}

void JobPanels::showHired() {
    introPanel->setVisible(false);
    hiredPanel->setVisible(true);
}

void JobPanels::showLevel(int units) {
    levelLabel->setString(std::to_string(units));
}

void JobPanels::showAttack(std::int64_t attack) {
    attack_.show(Game::getStringByComment(attack));
}

void JobPanels::showItems(int units, const floorRules::ItemsBought& bought) {
    for (int item = 0; item < kItemsPerFloor; ++item) {
        // Handled before the `continue`, which would otherwise skip the mark of an item that is
        // already on sale.
        if (bought[item]) boughtMarks[item]->setVisible(true);
        // Pictures are swapped once, when the units first reach the threshold: 50 units unlock the
        // first two items and leave the third, which needs 100. An unlocked item stays so even if
        // a later call passes fewer units.
        if (isItemAvailable(item) || units < floorRules::kItemUnlockLevel[item]) continue;

        // This also makes `isItemAvailable` true, so the next call passes the item over.
        lockedMarks[item]->setVisible(false);
        const std::string onSale = fmt::format("UI/menu_item/item_{:02}_{:02}.png", floorNumber_, item + 1);
        itemButtons[item]->setNormalImage(onSale);
        itemButtons[item]->setSelectedImage(onSale);
    }
}

bool JobPanels::isItemAvailable(int item) const {
    return !lockedMarks[item]->isVisible();
}

bool JobPanels::isItemOwned(int item) const {
    return boughtMarks[item]->isVisible();
}

}  // namespace quorvane
