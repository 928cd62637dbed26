/*
 * Shows and hides a page's content by sliding or scaling it, with one screen-sized button behind
 * it and another in front. Each animated show or hide starts an action on the content and, beside
 * it, a timed block of touches; hiding can also start a timed removal of the page. These run side
 * by side and are matched only by the duration passed to them. `setupBaseNode` has to come first,
 * because the other methods use the nodes that it makes.
 */
#include "app/widgets/UICustomPage.h"

#include "app/Game.h"
#include "engine/action/Actions.h"
#include "engine/render/PictureCache.h"
#include "engine/ui/Button.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kBackgroundZ = 0, kContentZ = 100, kBlockerZ = 500;
constexpr int kBackgroundOpacity = 100;
/// In points a second.
constexpr float kSlideInSpeed = 900, kSlideOutSpeed = 1800;
constexpr float kSlideOutRate = 3;
constexpr float kScaleInSeconds = 0.4f, kScaleOutSeconds = 1.0f / 3;

// Only exactly -1 asks for the automatic duration; 0 is a duration like any other.
float orAutomatic(float seconds, float automatic) {
    return seconds == UICustomPage::kAutomatic ? automatic : seconds;
}

/// The blocker and the removal wait for the duration as it was given, so not at all for an automatic one.
Action pauseFor(float seconds) {
    return delay(std::max(seconds, 0.0f));
}

}  // namespace

void UICustomPage::setupBaseNode() {
    // The blocker has opacity 0 and so is never seen; its visibility is used as the switch for
    // blocking.
    blocker_ = addScreenButton(0, kBlockerZ);
    blocker_->setVisible(false);
    contentNode = add(Node::create(), kContentZ);
    background_ = addScreenButton(kBackgroundOpacity, kBackgroundZ);
    restingPosition_ = {};
}

void UICustomPage::show() {
    setShown(true);
}

void UICustomPage::hide(bool remove) {
    setShown(false);
    if (!remove) return;
    // The page goes first, so that pictures which it alone was using can count as unused in the
    // next call. Nothing after this line touches the page, which may no longer exist.
    removeFromParent();
    PictureCache::getInstance().removeUnusedTextures();
}

void UICustomPage::removeUIFromParent(float seconds) {
    // The action runs on the page itself, not on the content, so the content's own animation goes
    // on beside it.
    run(sequence(pauseFor(seconds), call([this] { hide(true); })));
}

void UICustomPage::setPosition(Vec2 position) {
    contentNode->setPosition(position);
    restingPosition_ = position;
}

void UICustomPage::setScale(float scale) {
    contentNode->setScale(scale);
}

float UICustomPage::getScale() const {
    return contentNode->getScale();
}

bool UICustomPage::isVisible() const {
    // The null check lets this be asked before `setupBaseNode` has run.
    return contentNode && contentNode->isVisible();
}

void UICustomPage::setBgBtnOpacity(int opacity) {
    background_->setOpacity(opacity);
}

void UICustomPage::showFromTop(float seconds) {
    slideIn({restingPosition_.x, Game::SCREEN_SIZE.height}, seconds);
}

void UICustomPage::showFromBottom(float seconds) {
    slideIn({restingPosition_.x, -Game::SCREEN_SIZE.height}, seconds);
}

void UICustomPage::showFromRight(float seconds) {
    slideIn({Game::SCREEN_SIZE.width, restingPosition_.y}, seconds);
}

// Grows the content from 0 to a scale of 1, whatever `setScale` had set before. The fade is a
// second action of the same duration, and opacity has to cascade for it to reach the widgets
// inside the content node.
void UICustomPage::showByScale(bool fade, float seconds) {
    const float duration = orAutomatic(seconds, kScaleInSeconds);
    contentNode->setVisible(false);
    contentNode->setScale(0);
    contentNode->run(sequence(appear(), easeBackOut(scaleTo(duration, 1))));
    if (fade) {
        contentNode->setCascadeOpacityEnabled(true);
        contentNode->setOpacity(0);
        contentNode->run(fadeIn(duration));
    }
    showDummyBtn(seconds);
}

void UICustomPage::hideToTop(bool remove, float seconds) {
    slideOut({restingPosition_.x, Game::SCREEN_SIZE.height}, remove, seconds);
}

void UICustomPage::hideToBottom(bool remove, float seconds) {
    slideOut({restingPosition_.x, -Game::SCREEN_SIZE.height}, remove, seconds);
}

void UICustomPage::hideToRight(bool remove, float seconds) {
    slideOut({Game::SCREEN_SIZE.width, restingPosition_.y}, remove, seconds);
}

// Leaves the content at scale 0, which `showByScale` brings back to 1; `show` changes visibility
// alone.
void UICustomPage::hideByScale(bool fade, bool remove, float seconds) {
    const float duration = orAutomatic(seconds, kScaleOutSeconds);
    contentNode->run(easeBackIn(scaleTo(duration, 0)));
    if (fade) {
        contentNode->setCascadeOpacityEnabled(true);
        contentNode->run(fadeOut(duration));
    }
    finishHiding(remove, seconds);
}

void UICustomPage::showDummyBtn(float seconds) {
    blockTouches(seconds);
    background_->setVisible(true);
}

// The background vanishes at once, while the content may still be on its way out.
void UICustomPage::hideDummyBtn(float seconds) {
    blockTouches(seconds);
    background_->setVisible(false);
}

Handle<Button> UICustomPage::addScreenButton(int opacity, int z) {
    constexpr const char* kPicture = "bg_black.png";
    auto button = add(Button::create(kPicture, kPicture), Game::SCREEN_CENTER, z);
    // These are factors on the picture's own size. Even a picture one point wide would cover twice
    // the screen, half a screen beyond each edge.
    button->setScale(Game::SCREEN_SIZE.width * 2, Game::SCREEN_SIZE.height * 2);
    button->setOpacity(opacity);
    // Both screen buttons report here, so an override of `dummyBtnCallback` also hears taps on the
    // blocker.
    button->addClickEventListener([this] { dummyBtnCallback(); });
    return button;
}

void UICustomPage::setShown(bool shown) {
    contentNode->setVisible(shown);
    background_->setVisible(shown);
    blocker_->setVisible(false);
}

void UICustomPage::blockTouches(float seconds) {
    blocker_->setVisible(true);
    // Drops the pause of an earlier block. Without this, a block of 1 second begun at 0 would also
    // end one begun at 0.5, at 1 and not at 1.5.
    blocker_->stopAllActions();
    blocker_->run(sequence(pauseFor(seconds), disappear()));
}

// At the automatic speed 900 points take 1 second. The content stays hidden until the action has
// placed it at `from`, so it does not flash at its resting place first.
void UICustomPage::slideIn(Vec2 from, float seconds) {
    const float duration = orAutomatic(seconds, from.distance(restingPosition_) / kSlideInSpeed);
    contentNode->setVisible(false);
    contentNode->run(sequence(place(from), appear(), easeExponentialOut(moveTo(duration, restingPosition_))));
    showDummyBtn(seconds);
}

// Starts from the resting position, from which the automatic duration is measured: 900 points take
// half a second, twice as fast as coming in. The content is hidden at the end, but
// `restingPosition_` is unchanged, so a later slide in returns to the same place.
void UICustomPage::slideOut(Vec2 to, bool remove, float seconds) {
    const float duration = orAutomatic(seconds, to.distance(restingPosition_) / kSlideOutSpeed);
    contentNode->run(sequence(place(restingPosition_), easeIn(moveTo(duration, to), kSlideOutRate), disappear()));
    finishHiding(remove, seconds);
}

// With 0.5 seconds given, touches are blocked for that long and the removal follows after the same
// wait.
void UICustomPage::finishHiding(bool remove, float seconds) {
    hideDummyBtn(seconds);
    if (remove) removeUIFromParent(seconds);
}

}  // namespace quorvane
