#include "scenes/hud/Header.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/Game.h"
#include "engine/action/Actions.h"
#include "engine/base/Saturate.h"
#include "engine/ui/Menu.h"
#include "scenes/hud/NumberRow.h"
#include "scenes/main/ZOrder.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kPlateWidth = 356;
constexpr NumberRow::Style kCoinStyle{"UI/numbers/num_text_orange.png", {28, 32}, 10, kPlateWidth};
/// A pay-out drops from under the morale badge, in a slot this broad and this far in from the screen's right edge,
/// beside the boss's hit points under the middle of the band. It starts this far under the band.
constexpr float kPayOutWidth = 144, kPayOutMargin = 8, kPayOutGap = 6;
constexpr NumberRow::Style kPayOutStyle{"UI/numbers/num_text_orange_light.png", {28, 32}, 5, kPayOutWidth};
/// The lane under the band, where the boss's hit points hang. The fireball warning hangs at its foot and the numbers
/// over the boss's own hit points rise to it from below, so a pay-out sinks no further than to stay this far above it.
constexpr float kLaneDepth = 50, kPayOutClearance = 2;
constexpr float kPayOutSink = kLaneDepth - kPayOutGap - kPayOutStyle.cell.height - kPayOutClearance;
constexpr NumberRow::Style kPowerStyle{"UI/numbers/num_text_white.png", {18, 22}, 10, kPlateWidth};
constexpr std::string_view kCoinSign = "UI/numbers/num_text_g_orange.png";
/// On a phone the sign hangs this far left of the middle, in the corner between the screen's edge and the coins.
constexpr float kUnderPoweredLeftOfMiddle = 254;
/// How far under the band's middle the sign's foot stands: above the record button down the left, whose top is 32
/// under it.
constexpr float kUnderPoweredFoot = 30;
/// How far under the band's middle the power per second stands.
constexpr float kPowerDrop = 24;

std::string_view powerColour(int moraleTens) {
    if (moraleTens < 10) return "gray";
    return moraleTens <= 13 ? "white" : "green";
}

}  // namespace

Header::Header(Node& scene) : scene_(scene) {
    addBand();
    addCoins();
    addPower();
    moraleSprite = scene_.add(std::make_shared<Sprite>(), mainZ::kMorale);
    moraleSprite->setAnchorPoint(anchors::topRight);
    moraleSprite->setPosition({Game::SCREEN_SIZE.width, bounds().center().y - 10});
}

void Header::addBand() {
    // A menu item, so that taps on the band do not reach the field's buttons under it.
    headerItem = MenuItemImage::create("UI/menu_top.png", "UI/menu_top.png");
    headerItem->setPosition({Game::SCREEN_CENTER.x, Game::SCREEN_SAFE_TOP - headerItem->height() / 2});
    // What a tablet shows beside the band, and a tall phone above it.
    const auto surround = MenuItemImage::create("UI/menu_top_surround.png", "UI/menu_top_surround.png");
    surround->setPosition({Game::SCREEN_CENTER.x, bounds().bottom() + surround->height() / 2});
    scene_.add(Menu::create({surround, headerItem}), mainZ::kHeader);

    screenGlow = scene_.add(Sprite::create("effects/pts_get_screen_glow.png"),
                            {Game::SCREEN_CENTER.x, bounds().bottom()}, mainZ::kHeaderGlow);
    screenGlow->setAnchorPoint(anchors::top);
    screenGlow->setOpacity(0);
}

void Header::addCoins() {
    const Vec2 position = bounds().center() + Vec2(0, kCoinStyle.cell.height / 2 - 10);
    coinLabel = scene_.add(NumberRow::create(kCoinStyle), position, mainZ::kHeaderNumbers);
    coinLabel->setTrailingSign(kCoinSign);
}

void Header::addPower() {
    underPoweredSign = scene_.add(Sprite::create(localised("UI/under_powered.png")), mainZ::kUnderPowered);
    // A broader screen keeps it in that corner, as far from the edge as on a phone.
    const float x = Game::SCREEN_BASE_SIZE.width / 2 - kUnderPoweredLeftOfMiddle;
    underPoweredSign->setPosition({x, bounds().center().y - kUnderPoweredFoot + underPoweredSign->height() / 2});

    const Vec2 position{Game::SCREEN_CENTER.x, bounds().center().y - kPowerDrop};
    powerLabel = scene_.add(NumberRow::create(kPowerStyle), position, mainZ::kHeaderNumbers);
    powerLabel->setLeadingSign("UI/numbers/num_text_power.png");
    powerLabel->setTrailingSign(localised("UI/numbers/num_text_second.png"));
}

Rect Header::bounds() const {
    return headerItem->getBoundingBox();
}

void Header::showCoins(std::int64_t tenths) {
    coinLabel->setValue(tenths / kTenths);
}

void Header::showPower(std::int64_t power, int morale) {
    powerLabel->setValue(saturatingMultiply(power, morale / 10) / 10);
}

void Header::showMorale(int morale) {
    const int tens = morale / 10;
    if (tens == moraleTens_) return;
    moraleTens_ = tens;

    moraleSprite->setPicture(localised(fmt::format("UI/morale_{:02}x.png", tens)));
    powerLabel->setStrip(fmt::format("UI/numbers/num_text_{}.png", powerColour(tens)));
    powerLabel->setTrailingSign(localised(fmt::format("UI/numbers/num_text_{}_second.png", powerColour(tens))));
}

void Header::showUnderPowered(bool underPowered) {
    underPowered_ = underPowered;
    underPoweredSign->setVisible(underPowered_ && figuresShown_);
}

void Header::showFigures(bool shown) {
    figuresShown_ = shown;
    coinLabel->setVisible(shown);
    powerLabel->setVisible(shown);
    moraleSprite->setVisible(shown);
    showUnderPowered(underPowered_);
}

void Header::celebrate(std::int64_t coins, Vec2 corner) {
    screenGlow->run(sequence(fadeIn(0.2f), fadeOut(0.2f)));

    // Not on the balance: over it the header could not be read while the amount shows.
    const auto amount = scene_.add(NumberRow::create(kPayOutStyle), mainZ::kFloatingNumbers);
    amount->setTrailingSign(kCoinSign);
    amount->setValue(coins);
    // Its right end stays under the badge, and a long one keeps the size of a short one in the room to its left.
    const float right = Game::SCREEN_SIZE.width - kPayOutMargin;
    const bool fits = amount->fullWidth() <= kPayOutWidth;
    const float width = fits ? kPayOutWidth : std::min(amount->fullWidth(), right - corner.x);
    const float top = fits ? bounds().bottom() : corner.y;
    amount->setMaxWidth(width);
    amount->setPosition({right - width / 2, top - kPayOutGap - kPayOutStyle.cell.height / 2});
    amount->setOpacity(0);
    amount->run(sequence(fadeIn(0.2f), easeInOut(moveBy(1, {0, -kPayOutSink}), 1.2f), fadeOut(0.5f), removeSelf()));
    std::erase_if(payOuts_, [](const Handle<NumberRow>& row) { return !row->getParent(); });
    payOuts_.push_back(amount);
}

Rect Header::payOutLane() const {
    return {0, bounds().bottom() - kLaneDepth, Game::SCREEN_SIZE.width, kLaneDepth};
}

Rect Header::payOutArea() const {
    Rect area;
    for (const auto& row : payOuts_) {
        if (!row->getParent()) continue;
        area = area.empty() ? row->box() : area.merged(row->box());
    }
    return area;
}

}  // namespace quorvane
