/*
 * Downloads one picture and lays it over the running scene as a panel that grows into view. `load`
 * starts the download, and its success handler builds the `Overlay` and opens it. Opening calls
 * `presented`, which hides the banners and web views without force; closing shrinks the panel and
 * calls `dismissed`, which shows them again the same way.
 */
#include "ads/house/AdsCrossPromotion.h"

#include "ads/AdsManager.h"
#include "ads/house/AdPicture.h"
#include "app/LocaleManager.h"
#include "engine/action/Actions.h"
#include "engine/net/Url.h"
#include "engine/render/Picture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kOverlayZ = 10000;
constexpr int kClosingPanelZ = 0, kBackdropZ = 1, kPanelZ = 2;
constexpr float kScaleSeconds = 0.3f;
constexpr Size kPictureRoom{520, 510};

Handle<Button> createUnseenButton(Size size) {
    auto button = Button::create("Ads/none.png");
    button->setZoomScale(0);
    button->setScale(size.width / button->width(), size.height / button->height());
    return button;
}

class Overlay final : public Node {
public:
    Overlay(Handle<Picture> picture, const std::string& link) {
        const Director& director = Director::getInstance();
        const Rect visible(director.getVisibleOrigin(), director.getVisibleSize());
        // This button has no listener. It covers the screen between the scene and the panel and
        // takes the taps that miss the panel.
        add(createUnseenButton({visible.right(), visible.top()}), visible.center(), kBackdropZ);

        panel_ = add(Sprite::create(LocalizedString("IMAGE_ADS_CROSS_PROMOTION_BG")), visible.center(), kPanelZ);
        // The panel starts at nothing, and `open` scales it up to 1.
        panel_->setScale(0);
        const Size size = panel_->getContentSize();
        const auto promotion = panel_->add(createAdPicture(std::move(picture), kPictureRoom), {size.width / 2, 30});
        promotion->add(createUnseenButton(size), size.center())->addClickEventListener([this, link] {
            // Closing only starts an animation, so the overlay still exists while the link is
            // opened.
            close();
            openUrl(link);
        });
        panel_->add(Button::create("Ads/btn_ad_cross_promotion_close.png"), {size.width - 20, size.height - 10})
            ->addClickEventListener([this] { close(); });
    }

    void open() { panel_->run(sequence(call(AdsCrossPromotion::presented), easeBackOut(scaleTo(kScaleSeconds, 1)))); }

private:
    void close() {
        // Under the backdrop, the buttons take no second tap.
        panel_->setZOrder(kClosingPanelZ);
        panel_->run(sequence(easeBackIn(scaleTo(kScaleSeconds, 0)), call([this] {
                                 // Removal comes last because it can release the overlay that this
                                 // callback belongs to.
                                 AdsCrossPromotion::dismissed();
                                 removeFromParent();
                             })));
    }

    Handle<Sprite> panel_;
};

}  // namespace

void AdsCrossPromotion::load(const std::string& pictureUrl, const std::string& link) {
    downloader_.downloadData(pictureUrl, "CrossPromotion.png");
    downloader_.onDataTaskSuccess = [link](const Downloader::Task& task, const std::string& bytes) {
        const auto picture = Picture::decode(bytes, task.name);
        // The scene is looked up when the picture arrives, so the overlay lands on the one running
        // then, even if another was up when `load` was called.
        Scene* scene = Director::getInstance().getRunningScene();
        if (picture && scene) scene->add(std::make_shared<Overlay>(picture, link), kOverlayZ)->open();
    };
}

void AdsCrossPromotion::presented() {
    // Without force the banners keep their marks, so `dismissed` brings back just those that were
    // wanted before.
    AdsManager::getInstance().hideBanner(false);
    AdsManager::getInstance().hideWebViewAds(false);
}

void AdsCrossPromotion::dismissed() {
    AdsManager::getInstance().showBanner(false);
    // Without force, a null parent and a zero position leave each slot where it was attached. A
    // slot hidden with force has no parent and stays off the screen.
    AdsManager::getInstance().showWebViewAds(nullptr, {}, false);
}

}  // namespace quorvane
