/*
 * Draws the shop's window and moves it, leaving what is for sale to its caller. build makes the
 * nodes once, display writes a page into them, and setAffordable colours the price. Everything but
 * the dark backdrop hangs under windowNode, so zooming and shaking act on that one node and leave
 * the backdrop still. The two motions have tags of their own, so one can be stopped without the
 * other.
 */
#include "battle/shop/ShopWindow.h"

#include "app/Game.h"
#include "app/widgets/DialogParts.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr Color kAffordable{253, 209, 78}, kTooDear{237, 30, 25};
constexpr float kRowPitch = 30;
/// The G draws in this far towards its price, on every page alike.
constexpr float kCurrencyTuck = 10;
/// The first rows stand beside the picture, the others under it.
constexpr int kRowsBesidePicture = 2;

// A higher value lies in front. The price has a layer of its own because its plate already shares
// kTextZ with the texts.
enum Layering { kFrameZ, kTextZ, kPriceZ, kPictureZ, kButtonsZ };
enum ActionTag { kZoom = 1, kShake };

void showPicture(Sprite& sprite, const std::string& path, Vec2 position) {
    // An empty path hides the sprite and leaves its old picture in place, so nothing is loaded for
    // it.
    sprite.setVisible(!path.empty());
    if (!path.empty()) sprite.setPicture(path);
    sprite.setPosition(position);
}

}  // namespace

void ShopWindow::build(Node& parent, Callback onPurchase, Callback onClose) {
    parent.add(Sprite::create(dialog::kBlackoutPicture), Game::SCREEN_CENTER);
    windowNode = parent.add(Node::create(), Game::SCREEN_CENTER, 1);

    windowSprite = windowNode->add(Sprite::create(shop::Page().window), kFrameZ);
    // The default page's picture sets the measure: size_ places the texts and stays as it is when
    // display puts in another frame.
    size_ = windowSprite->getContentSize();
    windowSprite->setPositionY(size_.height / 2 - 160);

    pictureSprite = windowNode->add(std::make_shared<Sprite>(), kPictureZ);
    titleSprite = windowNode->add(std::make_shared<Sprite>(), kTextZ);
    titleSprite->setAnchorPoint(anchors::left);
    // The texts need size_ and the buttons need the frame's bounding box, so both come after the
    // frame has been placed.
    addTexts();
    addButtons(std::move(onPurchase), std::move(onClose));
}

void ShopWindow::addTexts() {
    const Game& game = Game::getInstance();
    const float top = size_.height / 2;

    const auto addRow = [&](int row, const std::string& font, float fontSize, float height) {
        // Rows 0 and 1 start at -174 to leave room for the picture, the rest at -260. Each row
        // lies 30 lower than the one before, so row 3 is 90 below the top.
        const Vec2 start{row < kRowsBesidePicture ? -174 : -260, top - kRowPitch * static_cast<float>(row)};
        auto label = windowNode->add(Label::create("", font, fontSize, {size_.width - 30, height}), start, kTextZ);
        label->setAnchorPoint(anchors::left);
        return label;
    };
    for (int row = 0; row < shop::kTextRows; ++row) {
        // A head and a body share the same start, so a page must fill no more than one of them in
        // a row or the texts overlap.
        headLabels[row] = addRow(row, game.boldFont, 20, 26);
        bodyLabels[row] = addRow(row, game.statFont, 19, 21);
    }

    messageLabel = windowNode->add(Label::create("", game.statFont, 20, {420, 80}, HAlign::center, VAlign::center),
                                   {0, top - 195}, kTextZ);
    pricePlate_ = windowNode->add(Sprite::create("UI/price_plate.png"), {0, top - 221}, kTextZ);
    priceLabel = windowNode->add(Label::create("0", game.boldFont, 24), {-20, top - 220}, kPriceZ);
    currencyLabel = windowNode->add(Label::create("G", game.boldFont, 20), {0, top - 222}, kPriceZ);
}

void ShopWindow::addButtons(Callback onPurchase, Callback onClose) {
    const Rect frame = windowSprite->getBoundingBox();

    const auto closeButton = dialog::closeButtonBeside(*windowSprite, std::move(onClose));

    purchaseButton = MenuItemImage::create(localised("UI/btn_purchase.png"), "", std::move(onPurchase));
    purchaseButton->setPositionY(frame.bottom() + purchaseButton->height() / 2 + 20);

    windowNode->add(Menu::create({closeButton, purchaseButton}), kButtonsZ);
}

void ShopWindow::display(const shop::Page& page) {
    windowSprite->setPicture(page.window);
    // The indent shifts this corner, so the picture and the title move together while the text
    // rows stay where they are.
    const Vec2 corner{page.indent - size_.width / 2, size_.height / 2};
    showPicture(*pictureSprite, page.picture, corner + Vec2{60, 0});
    showPicture(*titleSprite, page.title, corner + Vec2{110, page.titleRise});

    for (int row = 0; row < shop::kTextRows; ++row) {
        headLabels[row]->setString(page.heads[row]);
        bodyLabels[row]->setString(page.bodies[row]);
    }
    messageLabel->setString(page.message);
    displayPrice(page);
}

void ShopWindow::displayPrice(const shop::Page& page) {
    pricePlate_->setVisible(!page.price.empty());
    priceLabel->setString(page.price);
    currencyLabel->setString(page.currency);
    // Both strings must be set before this, since it goes by their widths: a price 100 wide and a
    // G 20 wide give 50 + 10 - 10 = 50.
    currencyLabel->setPositionX(priceLabel->width() / 2 + currencyLabel->width() / 2 - kCurrencyTuck);

    purchaseButton->setVisible(!page.button.empty());
    // Without a name there is no picture to load; the hidden button keeps its last images.
    if (page.button.empty()) return;
    // The name is localised before any ending is added, so one stem serves the normal and the
    // pressed picture.
    const std::string stem = localised(page.button);
    purchaseButton->setNormalImage(stem + ".png");
    purchaseButton->setSelectedImage(stem + "_press.png");
}

void ShopWindow::setAffordable(bool affordable) {
    const Color color = affordable ? kAffordable : kTooDear;
    priceLabel->setColor(color);
    currencyLabel->setColor(color);
}

void ShopWindow::zoomIn() {
    // Also drops a zoomOut that is still running, together with its callback, which would
    // otherwise close the window just opened.
    stop();
    windowNode->setScale(0);
    windowNode->run(dialog::swellTo(1), kZoom);
}

void ShopWindow::zoomOut(Callback done) {
    // Only the zoom is replaced; a shake goes on. The callback stands last in the sequence, so it
    // runs when the window has shrunk to nothing.
    windowNode->stopActions(kZoom);
    windowNode->run(sequence(dialog::swellTo(0), call(std::move(done))), kZoom);
}

void ShopWindow::shake() {
    // The targets are fixed points around the centre, not steps from the present place, so a shake
    // restarted midway does not drift. The five swings take 0.2 seconds together and end at the
    // centre.
    const auto swing = [](float seconds, float x) { return moveTo(seconds, Game::SCREEN_CENTER + Vec2{x, 0}); };
    windowNode->stopActions(kShake);
    windowNode->run(
        sequence(swing(0.025f, 20), swing(0.05f, -20), swing(0.05f, 10), swing(0.05f, -10), swing(0.025f, 0)), kShake);
}

void ShopWindow::stop() {
    windowNode->stopAllActions();
    // A shake cut short leaves the window off centre, so it is put back here. The scale is left
    // alone, as zoomIn sets it itself.
    windowNode->setPosition(Game::SCREEN_CENTER);
}

}  // namespace quorvane
