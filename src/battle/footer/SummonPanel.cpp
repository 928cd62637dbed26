/*
 * Lays out the present summon, the next one and the defense knights in the footer panel once, then
 * changes only what a later call brings. build must run before showCannon or showKnights, since
 * they write to the nodes it makes. Inside it the order counts too: addSummons sets title_, whose
 * x addKnights uses for its lines, and the add button gets its position before addKnights measures
 * from it.
 */
#include "battle/footer/SummonPanel.h"

#include <fmt/format.h>

#include <utility>

#include "app/Game.h"
#include "app/LocaleManager.h"
#include "battle/SummonKind.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kSummonsY = 370;
constexpr int kTextZ = 1;

std::string typePicture(int type) {
    return fmt::format("menu_summon/menu_summon_{:02}.png", type);
}

// The last type has no successor, so it gets a localised picture of its own; otherwise type 1
// gives menu_summon_rock_02.png.
std::string nextPicture(int type) {
    if (type == summon::kCannonTypeCount) return localised("UI/ttl_summon_max.png");
    return fmt::format("menu_summon/menu_summon_rock_{:02}.png", type + 1);
}

template <class T>
Handle<T> addText(Node& parent, Handle<T> text, Vec2 anchor, Vec2 position) {
    // The anchor comes first, because the handle is moved away in the next statement.
    text->setAnchorPoint(anchor);
    return parent.add(std::move(text), position, kTextZ);
}

}  // namespace

void SummonPanel::build(Node& parent, Rect frame, Callback onUpgrade, Callback onAddKnight) {
    addSummons(parent, frame);
    damage_.build(parent, {frame.center().x + 270, frame.top() - 26}, kTextZ);

    const auto addButton = MenuItemImage::create("UI/btn_add.png", "UI/btn_add_press.png", std::move(onAddKnight));
    addButton->setPosition({frame.right() - addButton->width() + 10, kSummonsY - 182});
    addKnights(parent, *addButton);

    upgradeButton_ = MenuItemImage::create(localised("UI/btn_base_lv_up.png"), localised("UI/btn_base_lv_up_press.png"),
                                           std::move(onUpgrade));
    upgradeButton_->setPosition({frame.center().x - upgradeButton_->width() + 160, kSummonsY - 30});
    parent.add(Menu::create({addButton, upgradeButton_}));
}

void SummonPanel::addSummons(Node& parent, Rect frame) {
    typeX_ = frame.left() + 130;
    typePicture_ = parent.add(Sprite::create(typePicture(1)), {typeX_, kSummonsY});
    const Rect card = typePicture_->getBoundingBox();

    nextPicture_ = parent.add(Sprite::create(nextPicture(1)));
    // Measured on the first next picture and kept for the later ones. With a frame from 0 to 600
    // and a picture 100 wide, typeX_ is 130 and this is 130 + 300 + 50 - 40 = 440.
    nextX_ = typeX_ + frame.size.width / 2 + nextPicture_->width() / 2 - 40;

    arrow_ = parent.add(Sprite::create("UI/summon_levelup.png"));
    arrow_->setPosition({card.right() + 66 + arrow_->width() / 2, kSummonsY + 14});

    title_ = addText(parent, std::make_shared<Sprite>(), anchors::left, {card.left() - 10, frame.center().y + 140});
}

void SummonPanel::addKnights(Node& parent, const Node& addButton) {
    const Game& game = Game::getInstance();
    const Vec2 countEnd{addButton.getBoundingBox().left() - 16, addButton.getPositionY()};
    addText(parent, Label::create(fmt::format("/{}", kMaxDefenseLevel), game.boldFont, 26), anchors::right,
            countEnd - Vec2{0, 8});
    // Anchored at its right end, 52 to the left of the total's, so a longer count grows leftwards,
    // away from the total. It stays empty until showKnights first runs.
    knights_ = addText(parent, Label::create("", game.boldFont, 40), anchors::right, countEnd - Vec2{52, 0});

    const auto addLine = [&](std::string_view key, const std::string& font, float size, float rise) {
        addText(parent, Label::create(LocalizedString(key), font, size), anchors::left,
                {title_->getPositionX() + 60, countEnd.y + rise});
    };
    addLine("TEXT_DEFENSE_KNIGHT_DESC_1", game.boldFont, 20, 28);
    addLine("TEXT_DEFENSE_KNIGHT_DESC_2", game.labelFont, 18, 8);
    addLine("TEXT_DEFENSE_KNIGHT_DESC_3", game.labelFont, 18, -16);
}

void SummonPanel::showCannon(int type, std::string_view damage) {
    // With nothing left to buy, the two pictures close the gap that the button leaves.
    const bool last = type == summon::kCannonTypeCount;
    const float closer = last ? 50 : 0;
    upgradeButton_->setVisible(!last);
    arrow_->setVisible(!last);
    typePicture_->setPicture(typePicture(type));
    // Worked out from typeX_ rather than from where the picture stands, so the shift of 50 does
    // not add up over repeated calls.
    typePicture_->setPosition({typeX_ + closer, kSummonsY});
    nextPicture_->setPicture(nextPicture(type));
    nextPicture_->setPosition({nextX_ - closer, kSummonsY});

    title_->setPicture(localised(fmt::format("UI/menu_summon/ttl_summon_{:02}.png", type)));
    damage_.show(damage);
}

void SummonPanel::showKnights(int count) {
    // shownKnights_ starts at -1, so the first call writes even a count of 0; after that an
    // unchanged count leaves the label alone.
    if (std::exchange(shownKnights_, count) != count) knights_->setString(std::to_string(count));
}

}  // namespace quorvane
