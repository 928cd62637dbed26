#pragma once

#include <functional>
#include <string_view>

#include "app/widgets/UICustomPage.h"

namespace quorvane {

namespace UIDialogConstant {
enum class DialogType { noButton, closeButton, yesAndNo };
enum class DialogSize { normal, reset };
}  // namespace UIDialogConstant

/// A framed message with no button, a close button, or yes and no. It is made hidden, and no button hides it:
/// that is left to the functions they call.
class UIDialogNode : public UICustomPage {
public:
    using Callback = std::function<void(UIDialogNode&)>;
    using DialogType = UIDialogConstant::DialogType;
    using DialogSize = UIDialogConstant::DialogSize;

    static engine::Handle<UIDialogNode> createDialog(DialogSize size);
    static engine::Handle<UIDialogNode> createDialog(Callback onClose, DialogSize size);
    static engine::Handle<UIDialogNode> createDialog(Callback onYes, Callback onNo, DialogSize size);
    void setup(DialogType type, DialogSize size, Callback onConfirm, Callback onCancel);

    void setContentTxt(std::string_view text);
    /// Also returns the text to its place above the buttons, and to the font's own line height.
    void setContentTxtFontSize(int size);
    void setContentTxtLineHeight(int height);
    /// Between the frame and the text.
    void addContentNode(const engine::Handle<engine::Node>& node);
    void setBgOpacity(int opacity) { setBgBtnOpacity(opacity); }
    void setFrameImgVisible(bool visible);

    /// Of the yes and no buttons; without them these do nothing and answer (0, 0).
    void setConfirmBtnPosition(engine::Vec2 position);
    void setCancelBtnPosition(engine::Vec2 position);
    engine::Vec2 getConfirmBtnPosition() const;
    engine::Vec2 getCancelBtnPosition() const;

    /// Kept apart from the node's tag.
    void setTag(int tag) override { dialogTag_ = tag; }
    int getTag() const override { return dialogTag_; }

    void closeBtnCallback();
    void confirmBtnCallback();
    void cancelBtnCallback();

private:
    static constexpr int kNoTag = -99999;

    static engine::Handle<UIDialogNode> make(DialogType type, DialogSize size, Callback onConfirm, Callback onCancel);
    void addLabel(std::string_view text, int size);
    void addButtons(DialogType type);
    engine::Handle<engine::Button> addButton(std::string_view normal, std::string_view pressed, engine::Vec2 position,
                                             void (UIDialogNode::*onClick)());
    void answer(std::string_view sound, const Callback& callback);

    Callback onConfirm_, onCancel_;
    engine::Handle<engine::Sprite> frame_;
    engine::Handle<engine::Label> label_;
    engine::Handle<engine::Button> yesButton_, noButton_;
    int dialogTag_ = kNoTag;
};

}  // namespace quorvane
