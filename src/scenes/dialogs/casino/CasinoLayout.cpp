#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "app/Game.h"
#include "app/LocaleManager.h"
#include "app/widgets/DialogParts.h"
#include "engine/action/Actions.h"
#include "engine/render/Picture.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "scenes/dialogs/casino/ConsinoDialog.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kDancerZ = 1, kBunnyZ = 2, kRouletteZ = 3, kMenuZ = 500, kCaptionZ = 510;
constexpr int kPopupZ = 500, kPopupTextZ = 500, kPopupMenuZ = 501;
constexpr float kPopupRise = 100;
/// What a popup's close button leaves between itself and the header.
constexpr float kHeaderClearance = 6;
/// What the popups leave between their frames and the field button below them.
constexpr float kButtonClearance = 8;
/// What a popup's frame leaves between itself and the buttons down the left, where it would cut them otherwise.
constexpr float kColumnClearance = 4;
/// On a screen taller than this the header stands lower, and the hall moves down with it.
constexpr float kTallScreen = 1300, kTallScreenDrop = 90;
constexpr float kLightDepth = 150;
constexpr int kDancerCount = 3;

/// Lamps and furniture out towards the screen's edges: how far right of the middle and down to its foot, and the same
/// on the left. The inner lamps fit a phone; the rest wait for a broader screen.
struct WingPiece {
    const char* picture;
    float right, foot;
};
constexpr std::array<WingPiece, 5> kWings = {{{"casino/obj_sconce.png", 280, 204},
                                              {"casino/obj_sconce.png", 396, 204},
                                              {"casino/obj_slot_machine.png", 372, 464},
                                              {"casino/obj_palm.png", 372, 800},
                                              {"casino/obj_slot_machine.png", 372, 1080}}};

/// The hall is laid out from the middle of the screen's top edge.
Vec2 hallPoint(float right, float down) {
    return {Game::SCREEN_CENTER.x + right, Game::SCREEN_SIZE.height - down};
}

Handle<Node> addPopup(Node& layer) {
    auto popup = layer.add(Node::create(), Game::SCREEN_CENTER + Vec2{0, kPopupRise}, kPopupZ);
    popup->setVisible(false);
    return popup;
}

Handle<Sprite> addFrame(Node& popup, std::string_view picture) {
    auto frame = popup.add(Sprite::create(localised(picture)));
    frame->setPositionY(frame->height() / 2 - 160);
    return frame;
}

Handle<Label> addLine(Node& popup, const std::string& text, float size, float width, Vec2 start) {
    auto line = popup.add(Label::create(text, Game::getInstance().boldFont, size, {width, 26}), start, kPopupTextZ);
    line->setAnchorPoint(anchors::left);
    return line;
}

Handle<MenuItemImage> letteredButton(std::string_view name, Vec2 position, std::function<void()> onTap) {
    const std::string stem = localised(fmt::format("casino/btn_{}", name));
    return dialog::button(position, std::move(onTap), stem + ".png", stem + "_press.png");
}

}  // namespace

void ConsinoDialog::init() {
    casinoView = Node::create();
    popupLayer = Node::create();
    tileLayer = Node::create();
    if (Game::SCREEN_SIZE.height > kTallScreen) {
        casinoView->setPositionY(-kTallScreenDrop);
        tileLayer->setPositionY(-kTallScreenDrop);
    }
    addStage();
    addWings();
    addTable();
    addMenu();
    casinoView->setVisible(false);
    popUpdialoginit();
    resultDialoginit();
    enableAnimationinit();
}

void ConsinoDialog::addStage() {
    casinoView->add(Sprite::create("casino/bg_casino.png"), hallPoint(0, 0))->setAnchorPoint(anchors::top);
    const auto light = casinoView->add(Sprite::create("casino/obj_casino_light_01.png"), hallPoint(0, kLightDepth));
    light->run(repeatForever(animate(Animation::numbered("casino/obj_casino_light_{:02}.png", 1, 10, 0.2f))));

    const float stageDepth = kLightDepth + light->height() / 2;
    const Action dance = repeatForever(animate(Animation::numbered("casino/dancer_{:02}.png", 1, 4, 0.5f)));
    for (int dancer = 0; dancer < kDancerCount; ++dancer) {
        const Vec2 place = hallPoint(-140 + 110 * static_cast<float>(dancer), stageDepth);
        casinoView->add(Sprite::create("casino/dancer_01.png"), place, kDancerZ)->run(dance);
    }
    const auto addCaption = [&](std::string_view picture) {
        auto caption = Sprite::create(localised(picture));
        caption->setOpacity(0);
        return casinoView->add(caption, hallPoint(-20, stageDepth + 50), kCaptionZ);
    };
    blackCaption_ = addCaption("casino/txt_black.png");
    redCaption_ = addCaption("casino/txt_red.png");
}

void ConsinoDialog::addWings() {
    const float halfScreen = Game::SCREEN_SIZE.width - Game::SCREEN_CENTER.x;
    for (const auto& [picture, right, foot] : kWings) {
        // Half a lamp or a machine at the screen's edge looks broken; bare wall and carpet do not.
        if (right + Picture::load(picture)->size().width / 2 > halfScreen) continue;
        for (const float side : {-1.0f, 1.0f})
            casinoView->add(Sprite::create(picture), hallPoint(side * right, foot))->setAnchorPoint(anchors::bottom);
    }
}

void ConsinoDialog::addTable() {
    for (auto& bunny : bunnies_) bunny = casinoView->add(Sprite::create("casino/bunny_stop.png"), kBunnyZ);
    const std::array<Vec2, kBunnyCount> places = {hallPoint(-60, 322), hallPoint(60, 322), hallPoint(-170, 522),
                                                  hallPoint(170, 522),
                                                  hallPoint(206, kLightDepth + bunnies_.back()->height() + 5)};
    for (int bunny = 0; bunny < kBunnyCount; ++bunny) bunnies_[bunny]->setPosition(places[bunny]);
    roulette_ = casinoView->add(Sprite::create("casino/obj_roulette_02.png"), hallPoint(-73, 430), kRouletteZ);
}

void ConsinoDialog::addMenu() {
    fieldButton_ = dialog::button(
        hallPoint(0, 596), [this] { consinoBtnCallback(); }, localised("UI/btn_field.png"));
    playButton_ = letteredButton("play", hallPoint(0, 500), [this] { popupBtnCallback(); });
    menu_ = casinoView->add(Menu::create({fieldButton_, playButton_}), {0, -70}, kMenuZ);
}

void ConsinoDialog::popUpdialoginit() {
    betPopup_ = addPopup(*popupLayer);
    betFrame_ = addFrame(*betPopup_, "casino/menu_popup_casino_01.png");
    addLine(*betPopup_, LocalizedString("TEXT_CASINO_DESC_1"), 24, 620, {-260, betFrame_->height() / 2 - 90});
    addLine(*betPopup_, LocalizedString("TEXT_CASINO_DESC_2"), 24, 620, {-260, betFrame_->height() / 2 - 120});
    const float buttonsY = betFrame_->getPositionY() - 120;
    betClose_ = dialog::closeButtonBeside(*betFrame_, [this] { closePopupBtnCallback(); });
    betPopup_->add(Menu::create({betClose_, letteredButton("red", {-120, buttonsY}, [this] { redBtnCallback(); }),
                                 letteredButton("black", {120, buttonsY}, [this] { blackBtnCallback(); })}),
                   kPopupMenuZ);
}

void ConsinoDialog::resultDialoginit() {
    resultPopup_ = addPopup(*popupLayer);
    resultFrame_ = addFrame(*resultPopup_, "casino/menu_popup_casino_03.png");
    float y = resultFrame_->height() / 2 - 90;
    for (auto& label : resultLabels_) {
        label = addLine(*resultPopup_, "", 20, 800, {-260, y});
        y -= 30;
    }
    resultPicture_ = resultPopup_->add(Sprite::create("casino/menu_summon_05.png"));
    resultPicture_->setPositionY(resultPicture_->height() / 2 - 100);
    resultClose_ = dialog::closeButtonBeside(*resultFrame_, [this] { closeResultBtnCallback(); });
    resultPopup_->add(Menu::create({resultClose_}), kPopupMenuZ);
}

void ConsinoDialog::keepPopupsUnder(float ceiling, const Rect& column) {
    float floor = Game::SCREEN_SIZE.height;
    for (const auto& [popup, close, frame] :
         {std::tuple{betPopup_, betClose_, betFrame_}, std::tuple{resultPopup_, resultClose_, resultFrame_}}) {
        const float reach = close->getPositionY() + close->height() / 2;
        float y = std::min(Game::SCREEN_CENTER.y + kPopupRise, ceiling - kHeaderClearance - reach);
        // On a narrow screen the frame reaches the column's buttons; half a button under its edge looks broken, and
        // a player who hits the jackpot may want its camera, so the frame goes under them all.
        const Rect frameBox = frame->getBoundingBox();
        const Rect placed{frameBox.origin + Vec2(Game::SCREEN_CENTER.x, y), frameBox.size};
        if (!placed.intersection(column).empty()) y = std::min(y, column.bottom() - kColumnClearance - frameBox.top());
        popup->setPositionY(y);
        floor = std::min(floor, y + frameBox.bottom());
    }
    keepFieldButtonUnder(floor);
}

void ConsinoDialog::keepFieldButtonUnder(float floor) {
    // Between the header and the middle of the hall the result and the way out do not fit one above the other.
    // Half a button peeping out under a frame looks broken, so the way out steps down onto the carpet below.
    const float lift = casinoView->getPositionY() + menu_->getPositionY();
    const float highest = floor - kButtonClearance - fieldButton_->height() / 2 - lift;
    fieldButton_->setPositionY(std::min(fieldButton_->getPositionY(), highest));
}

void ConsinoDialog::dressResult(bool lost) {
    resultPicture_->setPicture(lost ? "casino/assistant02.png" : "casino/menu_summon_05.png");
    resultFrame_->setPicture(localised(lost ? "casino/menu_popup_casino_03.png" : "casino/menu_popup_casino_02.png"));
    const char* const lines = lost ? "TEXT_CASINO_RESULT_WRONG" : "TEXT_CASINO_RESULT_RIGHT";
    for (int line = 0; line < kResultLines; ++line)
        resultLabels_[line]->setString(LocaleManager::getInstance().getString(lines, {line}));
}

void ConsinoDialog::enableAnimationinit() {
    // Column and row, clockwise from the top left corner inwards.
    constexpr std::array<Vec2, kTileCount> kSpiral = {{{0, 0},
                                                       {1, 0},
                                                       {2, 0},
                                                       {3, 0},
                                                       {3, 1},
                                                       {3, 2},
                                                       {3, 3},
                                                       {2, 3},
                                                       {1, 3},
                                                       {0, 3},
                                                       {0, 2},
                                                       {0, 1},
                                                       {1, 1},
                                                       {2, 1},
                                                       {2, 2},
                                                       {1, 2}}};
    for (int index = 0; index < kTileCount; ++index) {
        const auto tile = Sprite::create(fmt::format("casino/casino_bg/bg_casino_{:02}.png", index + 1));
        const auto [column, row] = kSpiral[index];
        tile->setOpacity(0);
        tiles_[index] = tileLayer->add(tile, hallPoint((column - 1.5f) * tile->width(), (row + 0.5f) * tile->height()));
    }
    tileLayer->setVisible(false);
}

}  // namespace quorvane
