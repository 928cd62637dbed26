#include "app/widgets/CommonDialog.h"

#include <utility>

#include "app/Game.h"
#include "engine/action/Actions.h"
#include "engine/ui/Menu.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kBlackoutZ = 1, kFrameZ = 2;
constexpr int kContentZ = 1, kCloseButtonZ = 4;
constexpr float kScaleSeconds = 0.3f;
constexpr float kCloseActionDelay = 0.4f;
constexpr float kDefaultClosePause = 0.1f;
constexpr float kCloseButtonInset = 15;

}  // namespace

void CommonDialog::init() {
    root = Node::create();
    blackout = nullptr;
    frame = nullptr;
    closeAction = {};
    kept = false;
    closed_ = false;
}

void CommonDialog::setup(const Handle<Node>& content) {
    root->removeAllChildren();
    addBlackout();
    addFrame(content);
    if (!closeAction) closeAction = delay(kDefaultClosePause);
    root->setVisible(false);
}

void CommonDialog::setContent(const Handle<Node>& content) {
    setup(content);
    kept = true;
}

void CommonDialog::show(bool animated, const Handle<Node>& content) {
    setup(content);
    open(animated);
}

void CommonDialog::showWithOutRemove() {
    open(true);
}

void CommonDialog::hide(bool animated) {
    if (animated) {
        close(removeSelf());
    } else if (Node* parent = root->getParent()) {
        if (!std::exchange(closed_, true)) parent->run(closeAction);
        root->removeFromParent();
    }
}

void CommonDialog::hideWithOutRemove() {
    close(disappear());
}

void CommonDialog::btnCloseCallBack() {
    if (kept) {
        hideWithOutRemove();
    } else {
        hide(true);
    }
}

void CommonDialog::addBlackout() {
    constexpr const char* kPicture = "UI/bg_blackout.png";
    blackout = MenuItemImage::create(kPicture, kPicture, [this] { btnEmptyCallBack(); });
    blackout->setPosition(Game::SCREEN_CENTER);
    // A tablet or a very tall phone is larger than the picture, and taps would slip past its edges.
    if (const Size size = blackout->getContentSize(); size.width > 0 && size.height > 0) {
        blackout->setScale(std::max(1.0f, Game::SCREEN_SIZE.width / size.width),
                           std::max(1.0f, Game::SCREEN_SIZE.height / size.height));
    }
    root->add(Menu::create({blackout}), kBlackoutZ);
}

void CommonDialog::addFrame(const Handle<Node>& content) {
    frame = root->add(Sprite::create("UI/dlg_common.png"), Game::SCREEN_CENTER, kFrameZ);
    content->setAnchorPoint(anchors::center);
    frame->add(content, frame->getContentSize().center(), kContentZ);

    constexpr const char* kPicture = "UI/btn_close.png";
    const auto closeButton = MenuItemImage::create(kPicture, kPicture, [this] { btnCloseCallBack(); });
    closeButton->setPosition({frame->width() - kCloseButtonInset, frame->height()});
    frame->add(Menu::create({closeButton}), kCloseButtonZ);
}

void CommonDialog::open(bool animated) {
    closed_ = false;
    root->stopAllActions();
    root->setVisible(true);
    frame->stopAllActions();
    frame->setScale(animated ? 0 : 1);
    if (animated) frame->run(easeSineOut(scaleTo(kScaleSeconds, 1)));
}

void CommonDialog::close(Action lastStepOfRoot) {
    if (std::exchange(closed_, true)) return;
    frame->stopAllActions();
    frame->run(easeSineIn(scaleTo(kScaleSeconds, 0)));
    root->run(sequence(delay(kScaleSeconds), std::move(lastStepOfRoot)));
    if (Node* parent = root->getParent()) parent->run(sequence(delay(kCloseActionDelay), closeAction));
}

}  // namespace quorvane
