#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Fwd.h"
#include "engine/action/Action.h"

namespace quorvane {

/// The standard modal box: a blackout that swallows taps, and a frame with a close button around any content.
/// The owner adds `root` to a parent, and keeps the dialog for as long as it can be tapped.
///
/// A kept dialog is given its content once with `setContent`, and opened any number of times with
/// `showWithOutRemove`. One opened with `show` leaves the tree when it closes.
class CommonDialog {
public:
    CommonDialog() { init(); }
    CommonDialog(const CommonDialog&) = delete;
    CommonDialog& operator=(const CommonDialog&) = delete;

    engine::Handle<engine::Node> root;
    engine::Handle<engine::MenuItemImage> blackout;
    engine::Handle<engine::Sprite> frame;
    bool kept = false;
    engine::Action closeAction;

    /// Starts afresh with an empty root, as a new dialog does.
    void init();
    /// Builds the dialog around the content, hidden.
    void setup(const engine::Handle<engine::Node>& content);
    void setContent(const engine::Handle<engine::Node>& content);
    /// The root's parent runs the action after each close.
    void setCloseCallBack(engine::Action action) { closeAction = std::move(action); }
    /// Runs at once when a close begins, whichever button began it, and once for each opening.
    void setClosingCallBack(std::function<void()> step) { closing_ = std::move(step); }

    void show(bool animated, const engine::Handle<engine::Node>& content);
    void showWithOutRemove();
    /// Each opening closes once, however often these are called.
    void hide(bool animated);
    void hideWithOutRemove();
    /// From the start of a close until the next opening.
    bool isClosed() const { return closed_; }

    void btnCloseCallBack();
    void btnEmptyCallBack() {}

private:
    void addBlackout();
    void addFrame(const engine::Handle<engine::Node>& content);
    void open(bool animated);
    void close(engine::Action lastStepOfRoot);
    /// False when this opening has already begun to close.
    bool beginClose();

    bool closed_ = false;
    std::function<void()> closing_;
};

/// Says `text` in the standard box over `parent`, in place of the one that `box` held if that is still up. The box
/// leaves the tree when it is closed, and `box` keeps it alive until the next.
void showNotice(std::unique_ptr<CommonDialog>& box, engine::Node& parent, int z, const std::string& text);

}  // namespace quorvane
