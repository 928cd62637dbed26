/*
 * Fills the modal dialog's frame with pictures, the offer's texts and the watch button, then
 * scales it in. Closing and watching are both handed to the title scene, and the sum shown is the
 * one the caller passes.
 */
#include "scenes/dialogs/video/VideoOfferDialog.h"

#include "app/Game.h"
#include "app/LocaleManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "scenes/main/TitleScene.h"
#include "scenes/main/ZOrder.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kBackgroundZ = 1, kContentZ = 2, kButtonZ = 511;
constexpr float kTextLeft = 60, kLineSpacing = 10;
/// The two lines over the green sum sit lower and closer, clear of the edge of the film above them.
constexpr float kMessageDrop = 4, kMessageSpacing = 6;
constexpr Color kRewardGreen{4, 133, 0};

}  // namespace

// The close and watch callbacks keep a reference to the scene, so it has to outlive the dialog.
VideoOfferDialog::VideoOfferDialog(TitleScene& scene, std::int64_t coins)
    : ModalDialog(scene, mainZ::kVideoOffer, "UI/Review/dialog.png", [&scene] { scene.btnCloseVideoCallBack(); }) {
    addPictures();
    addTexts(coins);
    addWatchButton(scene);
    // Comes last, so that the dialog opens with its contents in place.
    scaleIn();
}

void VideoOfferDialog::addPictures() {
    const float w = frame().width(), h = frame().height();
    frame().add(Sprite::create("UI/Review/video_img.png"), {w / 2, h - 20}, kBackgroundZ)->setAnchorPoint(anchors::top);
    frame().add(Sprite::create("UI/Movie/bunny_coin.png"), {w / 2 + 200, h / 2 + 70}, kContentZ);
}

void VideoOfferDialog::addTexts(std::int64_t coins) {
    const std::string& font = Game::getInstance().labelFont;
    // Places a label by its depth under the frame's top, at the common left edge, and returns it
    // for further styling.
    const auto write = [this](const Handle<Label>& label, float depth, Vec2 anchor) {
        label->setAnchorPoint(anchor);
        label->setLineSpacing(kLineSpacing);
        return frame().add(label, {kTextLeft, frame().height() - depth}, kContentZ);
    };
    // The box is 80 high and stands on its foot, 124 under the top, so it reaches up to 44. The
    // tighter spacing has to be set after write, which sets the usual one.
    write(Label::create(LocalizedString("TEXT_VIDEO_MSG"), font, 20, {300, 80}), 120 + kMessageDrop,
          anchors::bottomLeft)
        ->setLineSpacing(kMessageSpacing);
    write(Label::create(LocalizedString("TEXT_VIDEO_MSG_2"), font, 20), 180, anchors::left);

    const auto reward = write(Label::create(std::to_string(coins) + LocalizedString("TEXT_VIDEO_REWARD"), font, 22),
                              120, anchors::left);
    reward->setTextColor(kRewardGreen);
    reward->enableBold();
    // Fades out and back in over two seconds, again and again, to draw the eye to the sum.
    reward->run(repeatForever(sequence(fadeOut(1), fadeIn(1))));
}

void VideoOfferDialog::addWatchButton(TitleScene& scene) {
    const auto button = Button::create(localised("UI/btn_moviewatch_off.png"), localised("UI/btn_moviewatch_on.png"));
    button->setAnchorPoint(anchors::bottom);
    // Only tells the scene; the dialog does not close itself here.
    button->addClickEventListener([&scene] { scene.btnPlayMovieCallBack(); });
    frame().add(button, {frame().width() / 2, 30}, kButtonZ);
}

}  // namespace quorvane
