/*
 * Builds a message box on the page's content node and passes its button clicks to the caller's
 * functions. The three `createDialog` forms differ in the type and functions they hand to `make`,
 * which sets the dialog up and hides it. Each click goes through a public callback method to
 * `answer`, which plays a sound and then calls the stored function with the dialog itself. That
 * function can therefore hide the dialog or change its text without holding a handle to it.
 */
#include "app/widgets/UIDialogNode.h"

#include "app/AudioManager.h"
#include "app/Game.h"
#include "app/SoundNames.h"
#include "engine/render/PictureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace quorvane {

using namespace engine;

namespace {

/// The frames and the close button. Yes and no are lettered, so they lie with the pictures of each language.
constexpr const char* kSheet = "Game/plist/ui_dialog.plist";

constexpr int kFrameZ = 0, kExtraContentZ = 110, kLabelZ = 500, kButtonZ = 505;
constexpr int kFontSize = 24;
constexpr float kLabelWidth = 500;
constexpr Vec2 kLabelPosition{0, 40};
constexpr float kCloseButtonInset = 35;
constexpr float kAnswerButtonX = 80, kAnswerButtonInset = 50;

}  // namespace

Handle<UIDialogNode> UIDialogNode::createDialog(DialogSize size) {
    return make(DialogType::noButton, size, {}, {});
}

Handle<UIDialogNode> UIDialogNode::createDialog(Callback onClose, DialogSize size) {
    // The function for closing is kept as the cancel function, so the close button and the no
    // button share `onCancel_`.
    return make(DialogType::closeButton, size, {}, std::move(onClose));
}

Handle<UIDialogNode> UIDialogNode::createDialog(Callback onYes, Callback onNo, DialogSize size) {
    return make(DialogType::yesAndNo, size, std::move(onYes), std::move(onNo));
}

Handle<UIDialogNode> UIDialogNode::make(DialogType type, DialogSize size, Callback onConfirm, Callback onCancel) {
    auto dialog = std::make_shared<UIDialogNode>();
    dialog->setup(type, size, std::move(onConfirm), std::move(onCancel));
    // Comes after `setup`, since hiding needs the nodes made there.
    dialog->hide(false);
    return dialog;
}

// The order matters: the sheet is loaded before pictures are asked for, and the base nodes exist
// before anything is added to the content. The label and the frame come before the buttons,
// because `addButtons` may move the label and measures the frame.
void UIDialogNode::setup(DialogType type, DialogSize size, Callback onConfirm, Callback onCancel) {
    PictureCache::getInstance().addSheet(kSheet);
    setupBaseNode();
    onConfirm_ = std::move(onConfirm);
    onCancel_ = std::move(onCancel);
    dialogTag_ = kNoTag;
    addLabel("", kFontSize);
    frame_ = contentNode->add(Sprite::create(size == DialogSize::normal ? "popup_frame.png" : "popup_frame_reset.png"),
                              kFrameZ);
    addButtons(type);
}

void UIDialogNode::setContentTxt(std::string_view text) {
    label_->setString(text);
}

void UIDialogNode::setContentTxtFontSize(int size) {
    // This handle keeps the old label alive after it is removed, so that its text can be copied
    // into the new one.
    const auto old = label_;
    old->removeFromParent();
    addLabel(old->getString(), size);
}

void UIDialogNode::setContentTxtLineHeight(int height) {
    label_->setLineHeight(static_cast<float>(height));
}

void UIDialogNode::addContentNode(const Handle<Node>& node) {
    contentNode->addChild(node, kExtraContentZ);
}

void UIDialogNode::setFrameImgVisible(bool visible) {
    frame_->setVisible(visible);
}

void UIDialogNode::setConfirmBtnPosition(Vec2 position) {
    // Null unless the dialog was made with yes and no. Positions are relative to the content node,
    // whose origin is the middle of the frame.
    if (yesButton_) yesButton_->setPosition(position);
}

void UIDialogNode::setCancelBtnPosition(Vec2 position) {
    if (noButton_) noButton_->setPosition(position);
}

Vec2 UIDialogNode::getConfirmBtnPosition() const {
    return yesButton_ ? yesButton_->getPosition() : Vec2();
}

Vec2 UIDialogNode::getCancelBtnPosition() const {
    return noButton_ ? noButton_->getPosition() : Vec2();
}

void UIDialogNode::closeBtnCallback() {
    answer(sfx::kCloseButton, onCancel_);
}

void UIDialogNode::confirmBtnCallback() {
    answer(sfx::kNormalButton, onConfirm_);
}

void UIDialogNode::cancelBtnCallback() {
    answer(sfx::kNormalButton, onCancel_);
}

// Also replaces `label_`, so later changes to the text reach the new label. The width is fixed at
// 500 and the height is left open.
void UIDialogNode::addLabel(std::string_view text, int size) {
    const auto label = Label::create(text, Game::getInstance().boldFont, static_cast<float>(size), {kLabelWidth, 0},
                                     HAlign::center, VAlign::center);
    label_ = contentNode->add(label, kLabelPosition, kLabelZ);
}

void UIDialogNode::addButtons(DialogType type) {
    // Half the frame's size, which is its top right corner as seen from its middle. For a frame of
    // 600 by 400 that is (300, 200), so the close button lands at (265, 165) and the answers at
    // (-80, -150) and (80, -150).
    const Vec2 corner = frame_->getContentSize().center();
    if (type == DialogType::closeButton) {
        // With no answers below it, the text moves from 40 above the middle to the middle itself.
        // A dialog with no button keeps the raised place.
        label_->setPosition({});
        addButton("btn_dialog_close.png", "btn_dialog_close.png", corner - Vec2(kCloseButtonInset, kCloseButtonInset),
                  &UIDialogNode::closeBtnCallback);
    } else if (type == DialogType::yesAndNo) {
        const float y = kAnswerButtonInset - corner.y;
        yesButton_ =
            addButton("btn_yes_off.png", "btn_yes_on.png", {-kAnswerButtonX, y}, &UIDialogNode::confirmBtnCallback);
        noButton_ = addButton("btn_no_off.png", "btn_no_on.png", {kAnswerButtonX, y}, &UIDialogNode::cancelBtnCallback);
    }
}

Handle<Button> UIDialogNode::addButton(std::string_view normal, std::string_view pressed, Vec2 position,
                                       void (UIDialogNode::*onClick)()) {
    auto button = contentNode->add(Button::create(normal, pressed), position, kButtonZ);
    // The method is passed as a pointer to member and called on this dialog, so one helper serves
    // all three buttons.
    button->addClickEventListener([this, onClick] { (this->*onClick)(); });
    return button;
}

void UIDialogNode::answer(std::string_view sound, const Callback& callback) {
    playSfx(sound);
    // An empty function is allowed: the click then only makes its sound.
    if (callback) callback(*this);
}

}  // namespace quorvane
