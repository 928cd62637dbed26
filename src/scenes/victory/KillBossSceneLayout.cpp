#include <algorithm>

#include "app/Game.h"
#include "app/LocaleManager.h"
#include "app/widgets/DialogParts.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "scenes/victory/KillBossScene.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kRowFontSize = 20, kRowPitch = 30;
constexpr Size kRowBox{420, 26};
constexpr float kPanelRise = 50;
/// What the close button leaves between itself and the header, whose morale badge hangs down to the header's bottom.
constexpr float kHeaderClearance = 6;
/// What the window leaves between its top and the buttons down the left, where it would cut them otherwise.
constexpr float kColumnClearance = 10;

}  // namespace

void KillBossScene::loadSp(const Handle<Picture>& field, float ceiling, const Rect& column) {
    screenshot = Sprite::create(field);
    initScene(ceiling, column);
}

void KillBossScene::initDesc() {
    summary_ = BattleSummary::measure();
}

void KillBossScene::initScene(float ceiling, const Rect& column) {
    initDesc();
    // From the corner that it was taken from, so that the field does not jump.
    add(screenshot)->setAnchorPoint(anchors::bottomLeft);

    const auto panel = add(Node::create());
    const auto window = panel->add(Sprite::create("UI/menu_popup_window_L.png"));
    window->setPositionY(window->height() / 2 - 100);
    addHeading(*window);
    addButtons(*window);
    addRows(*window);
    // The close button on the window's corner is the panel's highest point.
    const float windowTop = window->getPositionY() + window->height() / 2;
    const float reach = windowTop + closeButton_->height() / 2;
    float y = std::min(Game::SCREEN_CENTER.y + kPanelRise, ceiling - kHeaderClearance - reach);
    // Half a button under the window's edge would look like a fault of the still: the window goes under them all.
    const Rect windowBox{Vec2(Game::SCREEN_CENTER.x, y) + window->getPosition() - window->getContentSize().center(),
                         window->getContentSize()};
    if (!windowBox.intersection(column).empty()) y = std::min(y, column.bottom() - kColumnClearance - windowTop);
    panel->setPosition({Game::SCREEN_CENTER.x, y});

    dialog::popUp(*panel);
}

void KillBossScene::addHeading(Node& window) {
    const auto cheer = window.add(Sprite::create("UI/victry_01.png"));
    cheer->setPosition({cheer->width() / 2 + 10, window.height() - cheer->height() / 2 - 30});
    cheer->run(repeatForever(animate(Animation::numbered("UI/victry_0{}.png", 1, 2, 0.2f))));

    const auto title = window.add(Sprite::create(localised("UI/ttl_victry.png")));
    title->setPosition(cheer->getPosition() + Vec2((cheer->width() + title->width()) / 2 + 10, 0));
}

void KillBossScene::addButtons(Node& window) {
    closeButton_ = dialog::closeButtonOn(window, [this] { cancelBtnCallback(); });

    const auto share = MenuItemImage::create(localised("UI/btn_share_win.png"), localised("UI/btn_share_win_press.png"),
                                             [this] { captureBtnCallback(); });
    share->setPosition({window.width() / 2, share->height() / 2 + 20});
    window.add(Menu::create({closeButton_, share}));

    const auto badge = window.add(dialog::badge("UI/btn_crear_bonus_jp.png"));
    badge->setPosition(share->getPosition() + Vec2((share->width() - badge->width()) / 2 - 10, 0));
}

void KillBossScene::addRows(Node& window) {
    const std::string& font = Game::getInstance().statFont;
    const auto values = summary_.rowValues();
    Vec2 middle{window.width() / 2, window.height() - 164};
    for (int row = 0; row < BattleSummary::kRows; ++row, middle.y -= kRowPitch) {
        const std::string title = LocaleManager::getInstance().getString("TEXT_KILL_BOSS_SCENE_DESC", {row});
        window.add(Label::create(title, font, kRowFontSize, kRowBox), middle - Vec2(45, 0));
        window.add(Label::create(values[row], font, kRowFontSize, kRowBox, HAlign::right), middle + Vec2(30, 0));
    }
}

}  // namespace quorvane
