/*
 * Builds a modal box under root, then opens and closes it by scaling the frame. setup lays out the
 * parts and leaves them hidden, and open shows them. Closing goes through beginClose, which says
 * yes once for each opening; the root then leaves the tree or just disappears, and its parent runs
 * closeAction.
 */
#include "app/widgets/CommonDialog.h"

#include <utility>

#include "app/Game.h"
#include "app/widgets/DialogParts.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kBlackoutZ = 1, kFrameZ = 2;
constexpr int kContentZ = 1, kCloseButtonZ = 4;
constexpr float kScaleSeconds = 0.3f;
// Longer than kScaleSeconds, so the action starts after the frame has shrunk away.
constexpr float kCloseActionDelay = 0.4f;
constexpr float kDefaultClosePause = 0.1f;
constexpr float kNoticeFontSize = 30;
/// What a notice's lines may take of the frame's width, clear of its border and its close button.
constexpr float kNoticeLineWidth = 460;

}  // namespace

void CommonDialog::init() {
    root = Node::create();
    blackout = nullptr;
    frame = nullptr;
    closeAction = {};
    closing_ = nullptr;
    kept = false;
    closed_ = false;
}

void CommonDialog::setup(const Handle<Node>& content) {
    root->removeAllChildren();
    addBlackout();
    addFrame(content);
    // init leaves closeAction empty; the short pause gives the parent something to run if the
    // owner sets none.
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
        // The parent is fetched before the root is removed from it, and the removal happens even
        // if an animated close is already under way.
        if (beginClose()) parent->run(closeAction);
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
    blackout = dialog::button(
        Game::SCREEN_CENTER, [this] { btnEmptyCallBack(); }, dialog::kBlackoutPicture);
    dialog::coverScreen(*blackout);
    root->add(Menu::create({blackout}), kBlackoutZ);
}

void CommonDialog::addFrame(const Handle<Node>& content) {
    frame = root->add(Sprite::create("UI/dlg_common.png"), Game::SCREEN_CENTER, kFrameZ);
    content->setAnchorPoint(anchors::center);
    frame->add(content, frame->getContentSize().center(), kContentZ);

    frame->add(Menu::create({dialog::closeButtonOn(*frame, [this] { btnCloseCallBack(); })}), kCloseButtonZ);
}

void CommonDialog::open(bool animated) {
    closed_ = false;
    // Cancels the last step of a close still running, which would otherwise hide or remove the box
    // just reopened.
    root->stopAllActions();
    root->setVisible(true);
    frame->stopAllActions();
    frame->setScale(animated ? 0 : 1);
    if (animated) frame->run(easeSineOut(scaleTo(kScaleSeconds, 1)));
}

void CommonDialog::close(Action lastStepOfRoot) {
    if (!beginClose()) return;
    frame->stopAllActions();
    frame->run(easeSineIn(scaleTo(kScaleSeconds, 0)));
    root->run(sequence(delay(kScaleSeconds), std::move(lastStepOfRoot)));
    // The parent runs the action because the root may be gone by then: it goes after 0.3 seconds
    // and the action starts after 0.4.
    if (Node* parent = root->getParent()) parent->run(sequence(delay(kCloseActionDelay), closeAction));
}

bool CommonDialog::beginClose() {
    // closed_ is set before closing_ runs, so a second close begun from within that step is turned
    // away.
    if (std::exchange(closed_, true)) return false;
    if (closing_) closing_();
    return true;
}

void showNotice(std::unique_ptr<CommonDialog>& box, Node& parent, int z, const std::string& text) {
    // The old buttons call back into the dialog they were made for, so they leave the tree before
    // it is destroyed below. Its closing step and close action do not run.
    if (box) box->root->removeFromParent();
    box = std::make_unique<CommonDialog>();
    parent.add(box->root, z);
    box->show(true, Label::create(text, Game::getInstance().labelFont, kNoticeFontSize, {kNoticeLineWidth, 0},
                                  HAlign::center));
}

}  // namespace quorvane
