#pragma once

#include <cstddef>
#include <functional>

#include "app/widgets/UICustomPage.h"
#include "engine/ui/Widget.h"

namespace quorvane {

/// The break-time dialog: this launch's house ad in a frame. There must be at least one.
class UIDialogAdsRestNode : public UICustomPage {
public:
    /// The modes differ in title and caption. Any number but 0 means a new app.
    static constexpr int kBreakTime = 0, kNewApp = 1;

    /// Hidden. The close button only calls `onClose`: hiding is the owner's business.
    static engine::Handle<UIDialogAdsRestNode> create(std::function<void()> onClose);
    void setup(std::function<void()> onClose);

    void showPopup(int mode);
    void hidePopup(int /*mode*/ = kBreakTime) { hide(false); }
    /// With true, fades the pictures in.
    void setAdsIABVisible(bool visible, int mode);
    void showAd() {}

    void closeBtnCallback();
    /// Opens the ad's link; the dialog stays.
    void adBtnCallback() const;

private:
    struct Heading {
        engine::Handle<engine::Sprite> title, caption;
    };

    void addCloseButton(const engine::Node& frame);
    void addAd(engine::Node& frame);
    void addHeadings(engine::Node& frame);

    std::function<void()> onClose_;
    engine::Handle<engine::Widget> hitArea_;
    engine::Handle<engine::Sprite> picture_;
    Heading breakTime_, newApp_;
    std::size_t entry_ = 0;
};

}  // namespace quorvane
