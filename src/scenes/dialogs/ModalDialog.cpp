/*
 * Hangs a shade, a frame and a close button under one root node, so that removing the root takes
 * the whole dialog down. The frame alone moves or scales, while the shade stays put. The closing
 * motions call back once they end.
 */
#include "scenes/dialogs/ModalDialog.h"

#include <utility>

#include "app/Game.h"
#include "app/widgets/DialogParts.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kMoveSeconds = 0.3f;

Vec2 aboveTheScreen() {
    // The frame's middle goes 500 above the safe top, so a frame up to 1000 tall clears it.
    return {Game::SCREEN_CENTER.x, Game::SCREEN_SAFE_TOP + 500};
}

}  // namespace

ModalDialog::ModalDialog(Node& scene, int z, std::string_view framePicture, std::function<void()> onClose)
    : root_(scene.add(Node::create(), z)) {
    using dialog::kBlackoutPicture, dialog::kClosePicture;
    dialog::coverScreen(*root_->add(Button::create(kBlackoutPicture, kBlackoutPicture), Game::SCREEN_CENTER));

    frame_ = root_->add(Sprite::create(framePicture), Game::SCREEN_CENTER);
    // In the frame's own coordinates, which start at its lower left, its size is also its top
    // right corner.
    const Vec2 corner = dialog::closeButtonPlace({frame_->width(), frame_->height()});
    frame_->add(Button::create(kClosePicture, kClosePicture), corner, 2)->addClickEventListener(std::move(onClose));
}

ModalDialog::~ModalDialog() {
    root_->removeFromParent();
}

void ModalDialog::scaleIn() {
    frame_->setScale(0);
    frame_->run(easeSineIn(scaleTo(kMoveSeconds, 1)));
}

void ModalDialog::scaleOut(std::function<void()> done) {
    // `closing_` is never set back, so a second call returns here and its `done` is dropped.
    if (std::exchange(closing_, true)) return;
    frame_->stopAllActions();
    frame_->run(sequence(scaleTo(kMoveSeconds, 0), call(std::move(done))));
}

void ModalDialog::slideIn() {
    frame_->setPosition(aboveTheScreen());
    frame_->run(easeSineIn(moveTo(kMoveSeconds, Game::SCREEN_CENTER)));
}

void ModalDialog::slideOut(std::function<void()> done) {
    frame_->stopAllActions();
    frame_->run(sequence(easeSineIn(moveTo(kMoveSeconds, aboveTheScreen())), call(std::move(done))));
}

}  // namespace quorvane
