/*
 * Puts an animated picture that can be tapped on the scene, with a countdown label above it. The
 * button takes the taps and carries the visibility, while its child icon plays the frames. show
 * starts the animation and hide rewinds it, whereas holdOutOfPicture only takes the button away
 * for a time and leaves the animation alone.
 */
#include "scenes/hud/VideoButton.h"

#include <fmt/core.h>

#include <utility>

#include "app/Game.h"
#include "engine/action/Actions.h"
#include "engine/render/Picture.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "scenes/main/TitleScene.h"
#include "scenes/main/ZOrder.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr Vec2 kPlace{0, 320}, kIconOffset{0, -80};
constexpr const char* kTapArea = "UI/Movie/btn_ad_movie_area.png";
constexpr const char* kFirstFrame = "UI/Movie/btn_ad_movie_01.png";
constexpr float kFrameSeconds = 0.2f;

Action entranceThenBeckoning() {
    // The entrance ends on the frames with a caption, so it follows the language too.
    const std::string pattern = localised("UI/Movie/btn_ad_movie_{:02}.png");
    const auto frame = [&pattern](int number) { return Picture::load(fmt::format(fmt::runtime(pattern), number)); };
    return sequence(animate(Animation::numbered(pattern, 1, 8, kFrameSeconds)),
                    repeatForever(animate({{frame(6), frame(7), frame(8), frame(7)}, kFrameSeconds})));
}

}  // namespace

// The countdown's place needs the button's height, so button_ must be initialised before it. The
// action is built once and run again at each show.
VideoButton::VideoButton(TitleScene& scene)
    : button_(scene.add(Button::create(kTapArea, kTapArea), kPlace, mainZ::kVideoButton)),
      icon_(button_->add(Sprite::create(kFirstFrame), kIconOffset)),
      countdown_(
          scene.add(Label::create("123", "Arial", 28), kPlace + Vec2(0, button_->height()), mainZ::kVideoButton)),
      entrance_(entranceThenBeckoning()) {
    button_->setAnchorPoint(anchors::bottomLeft);
    button_->addClickEventListener([&scene] { scene.btnShowVideoDialogCallBack(); });
    button_->setVisible(false);
    icon_->setAnchorPoint(anchors::bottomLeft);

    countdown_->setAnchorPoint(anchors::bottomLeft);
    countdown_->enableBold();
    countdown_->setColor(colors::black);
    countdown_->setVisible(false);
}

void VideoButton::show() {
    // Without this, a repeated call would start the entrance over.
    if (button_->isVisible()) return;
    button_->setVisible(true);
    icon_->run(entrance_);
}

void VideoButton::hide() {
    if (!button_->isVisible()) return;
    button_->setVisible(false);
    icon_->stopAllActions();
    icon_->setPicture(kFirstFrame);
}

void VideoButton::setEnabled(bool enabled) {
    button_->setEnabled(enabled);
}

void VideoButton::holdOutOfPicture(bool out) {
    // Calls must come in pairs: a second call with true would record the button as hidden, and it
    // would not come back.
    if (out) shownBeforePicture_ = button_->isVisible();
    button_->setVisible(!out && shownBeforePicture_);
}

Rect VideoButton::box() const {
    // The sum holds because the button is anchored at its bottom left, which makes kPlace the
    // origin of the icon's offset: {0, 320} and {0, -80} give {0, 240}.
    return {kPlace + kIconOffset, icon_->getContentSize()};
}

void VideoButton::setSecondsLeft(std::int64_t seconds) {
    // exchange stores the new value and returns the old, so the text is set only on a change.
    if (std::exchange(secondsLeft_, seconds) != seconds) countdown_->setString(std::to_string(seconds));
}

}  // namespace quorvane
