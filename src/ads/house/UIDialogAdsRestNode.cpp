/*
 * Builds the break-time dialog around one house ad and fades its parts in on demand. `create`
 * assembles the frame, close button, ad and both sets of headings, then hides the dialog;
 * `showPopup` shows it and reveals the heading for the mode. The ad is chosen once, during setup,
 * from the pictures that AdsManager has loaded, and its index later finds the link to open.
 */
#include "ads/house/UIDialogAdsRestNode.h"

#include "ads/AdRules.h"
#include "ads/AdsManager.h"
#include "ads/house/AdPicture.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "app/widgets/DialogParts.h"
#include "engine/action/Actions.h"
#include "engine/net/Url.h"
#include "engine/ui/Button.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kAdZ = 20, kHeadingZ = 500, kCloseButtonZ = 500;
constexpr float kFrameScale = 1.1764705f;
constexpr float kMargin = 20;
constexpr Vec2 kCloseButtonInset{45, 55};
constexpr Size kPictureRoom{470, 440};
constexpr float kFadeSeconds = 1;

}  // namespace

Handle<UIDialogAdsRestNode> UIDialogAdsRestNode::create(std::function<void()> onClose) {
    auto dialog = std::make_shared<UIDialogAdsRestNode>();
    dialog->setup(std::move(onClose));
    dialog->hide(false);
    return dialog;
}

void UIDialogAdsRestNode::setup(std::function<void()> onClose) {
    onClose_ = std::move(onClose);
    setupBaseNode();
    const auto frame = contentNode->add(Sprite::create("UI/RestAd/dialog_breaktime_ad.png"));
    frame->setScale(kFrameScale);
    addCloseButton(*frame);
    addAd(*frame);
    addHeadings(*frame);
}

void UIDialogAdsRestNode::addCloseButton(const Node& frame) {
    // The button is a child of `contentNode`, not of the scaled frame, so the frame's scale is
    // applied by hand. For a frame of 400 by 600, the centre less the inset is {155, 245}, which
    // becomes about {182, 288}.
    const Vec2 place = (frame.getContentSize().center() - kCloseButtonInset) * kFrameScale;
    contentNode->add(Button::create(dialog::kClosePicture, dialog::kClosePicture), place, kCloseButtonZ)
        ->addClickEventListener([this] { closeBtnCallback(); });
}

void UIDialogAdsRestNode::addAd(Node& frame) {
    const auto& pictures = AdsManager::getInstance().homeAdImages;
    // At least one picture must be loaded by now, since the chosen index is used on the next line
    // unchecked.
    entry_ = adInTurn(DataManager::getInstance().loadData(keys::kLaunchTime, 0), pictures.size());
    picture_ = frame.add(createAdPicture(pictures[entry_], kPictureRoom), {frame.width() / 2, kMargin}, kAdZ);

    // The touch area is a child of the picture and has its size after shrinking, so it covers just
    // the visible ad. It stays hidden until `setAdsIABVisible` reveals it.
    hitArea_ = picture_->add(std::make_shared<Widget>(), picture_->getContentSize().center());
    hitArea_->setContentSize(picture_->getContentSize());
    hitArea_->setTouchEnabled(true);
    hitArea_->addClickEventListener([this] { adBtnCallback(); });
    hitArea_->setVisible(false);
}

void UIDialogAdsRestNode::addHeadings(Node& frame) {
    // With the anchor at the top, `depth` is the distance from the frame's upper edge to the
    // sprite's upper edge.
    const auto hang = [&frame](const std::string& picture, float depth) {
        auto sprite = frame.add(Sprite::create(picture), {frame.width() / 2, frame.height() - depth}, kHeadingZ);
        sprite->setAnchorPoint(anchors::top);
        sprite->setVisible(false);
        return sprite;
    };
    breakTime_.title = hang(localised("UI/RestAd/tx_breaktime_ad.png"), kMargin);
    newApp_.title = hang(localised("UI/RestAd/tx_new_app.png"), kMargin);
    // Both captions are placed by the height of the new-app title. If that is 80, this is 100, and
    // the captions hang at 110 and 120.
    const float underTitle = kMargin + newApp_.title->height();
    breakTime_.caption = hang("UI/RestAd/img_breaktime_ad.png", underTitle + 10);
    newApp_.caption = hang("UI/RestAd/img_new_app.png", underTitle + 20);
}

void UIDialogAdsRestNode::showPopup(int mode) {
    show();
    setAdsIABVisible(true, mode);
}

void UIDialogAdsRestNode::setAdsIABVisible(bool visible, int mode) {
    if (!visible) return;
    hitArea_->setVisible(true);
    const Heading& heading = mode == kBreakTime ? breakTime_ : newApp_;
    for (const auto& sprite : {heading.title, heading.caption, picture_}) {
        sprite->setVisible(true);
        // Opacity drops to zero before the fade starts, so the picture does not flash up at full
        // strength.
        sprite->setOpacity(0);
        sprite->run(fadeIn(kFadeSeconds));
    }
}

void UIDialogAdsRestNode::closeBtnCallback() {
    if (onClose_) onClose_();
}

void UIDialogAdsRestNode::adBtnCallback() const {
    const auto& links = AdsManager::getInstance().homeAdUrls;
    // The link lists only grow at the end in the code here, so the index chosen at setup still
    // fits the picture.
    if (entry_ < links.size()) openUrl(links[entry_]);
}

}  // namespace quorvane
