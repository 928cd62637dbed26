/*
 * Builds the review panel once, hidden in the scene, then shows and hides it by scaling. A root
 * node holds the shade and the panel: visibility is switched on the root while the size changes on
 * the panel, so the shade keeps its size. The buttons only call the scene, and hiding ends by
 * unlocking the input.
 */
#include "scenes/dialogs/RateUsPanel.h"

#include "app/Game.h"
#include "app/LocaleManager.h"
#include "app/widgets/DialogParts.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "scenes/main/TitleScene.h"
#include "scenes/main/ZOrder.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kPleaLines = 6;
constexpr float kFontSize = 22, kLinePitch = 25;
constexpr Size kLineBox{540, 400};
constexpr float kOpenDelay = 0.2f;
constexpr int kContentZ = 1, kButtonsZ = 500;

}  // namespace

RateUsPanel::RateUsPanel(TitleScene& scene) : rateUsRoot(scene.add(Node::create(), mainZ::kDialogs)) {
    rateUsRoot->setVisible(false);
    rateUsRoot->add(Sprite::create(dialog::kBlackoutPicture), Game::SCREEN_CENTER);
    rateUsPanel = rateUsRoot->add(Node::create(), Game::SCREEN_CENTER);
    const auto window = rateUsPanel->add(Sprite::create("UI/menu_rate_us.png"));
    addPlea();
    addButtons(scene, window->getContentSize());
}

void RateUsPanel::addPlea() {
    const std::string& font = Game::getInstance().labelFont;
    rateUsPanel->add(Sprite::create("UI/assistant_review.png"), {180, 33}, kContentZ);
    // The balloon's box is in the panel's coordinates, so the lines, children of the same panel,
    // can be placed from it directly.
    const Rect balloon =
        rateUsPanel->add(Sprite::create("UI/review_dialog.png"), {-60, 75}, kContentZ)->getBoundingBox();

    // Each line stands at the top of a tall box, which lifts it into the balloon.
    Vec2 position{balloon.left() + 24, balloon.bottom() - 15};
    for (int line = 0; line < kPleaLines; ++line, position.y -= kLinePitch) {
        const std::string text = LocaleManager::getInstance().getString("TEXT_RATING_DESC", {line});
        rateUsPanel->add(Label::create(text, font, kFontSize, kLineBox), position, kContentZ)
            ->setAnchorPoint(anchors::left);
    }
    rateUsPanel->add(Label::create("レビューを書いてくれた方に、20000Gプレゼント！", font, kFontSize), {0, -70},
                     kContentZ);
}

void RateUsPanel::addButtons(TitleScene& scene, Size window) {
    const auto review = MenuItemImage::create(localised("UI/btn_review.png"), localised("UI/btn_review_press.png"),
                                              [&scene] { scene.rateItBtnCallback(); });
    review->setPosition({0, -140});
    // Made without a place, since its own width is needed to find one. In a window 600 wide, a
    // button 60 wide is centred at 300 - 60 = 240, level with the top edge.
    const auto close = dialog::closeButton({}, [&scene] { scene.cancelRateBtnCallback(); });
    close->setPosition({window.width / 2 - close->width(), window.height / 2});
    rateUsPanel->add(Menu::create({review, close}), kButtonsZ);
}

void RateUsPanel::show() {
    rateUsRoot->setVisible(true);
    // At scale 0 the panel stays unseen through the opening delay, while the shade is already up.
    rateUsPanel->setScale(0);
    rateUsPanel->run(sequence(delay(kOpenDelay), dialog::swellTo(1)));
}

void RateUsPanel::hide() {
    const Action shrink = dialog::swellTo(0);
    rateUsPanel->run(shrink);
    // The root waits for as long as the shrink takes, then vanishes. The input is freed last, so a
    // lock set earlier holds until the panel is gone.
    rateUsRoot->run(
        sequence(delay(shrink.duration()), disappear(), call([] { Game::getInstance().inputLocked = false; })));
}

}  // namespace quorvane
