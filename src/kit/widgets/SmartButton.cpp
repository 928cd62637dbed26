#include "kit/widgets/SmartButton.h"

#include "engine/render/Picture.h"

namespace quorvane {

using namespace engine;

namespace {

/// The countdown and the long press that follows it take turns under one key.
constexpr const char* kPressTimer = "press";

}  // namespace

Handle<SmartButton> SmartButton::create() {
    return std::make_shared<SmartButton>();
}

Handle<SmartButton> SmartButton::create(const std::string& normalImage, const std::string& selectedImage,
                                        const std::string& disableImage, TextureResType) {
    return std::make_shared<SmartButton>(normalImage, selectedImage, disableImage);
}

void SmartButton::setSmartScale(bool enabled) {
    smartScale_ = enabled;
    if (enabled) disablePressedZoom();
}

void SmartButton::longPressTimer(float dt) {
    if (longPressCountdown_ > 0) {
        longPressCountdown_ -= dt;
        return;
    }
    // Before the listener, which may end the press by disabling the button. It may replace itself too, hence the copy.
    schedule(kPressTimer, 0, [this](float passed) { longPress(passed); });
    if (onLongPressBegan_) Listener{onLongPressBegan_}(*this);
}

void SmartButton::longPress(float) {
    if (onLongPress_) Listener{onLongPress_}(*this);
}

void SmartButton::setIgnoreTransparent(bool ignore) {
    ignoresTransparent_ = ignore;
    if (ignore) hitPolygon_ = getNormalPicture() ? getNormalPicture()->mesh() : Mesh{};
}

bool SmartButton::hitTest(Vec2 world) const {
    // The normal picture fills the button, so the two have one space.
    return Button::hitTest(world) && (!ignoresTransparent_ || hitPolygon_.contains(convertToNodeSpace(world)));
}

void SmartButton::onPressStateChangedToNormal() {
    Button::onPressStateChangedToNormal();
    endPress();
}

void SmartButton::onPressStateChangedToPressed() {
    Button::onPressStateChangedToPressed();
    if (smartScale_ && !savedScale_) {
        savedScale_ = {getScaleX(), getScaleY()};
        setScale(savedScale_->x + getZoomScale(), savedScale_->y + getZoomScale());
    }
    longPressCountdown_ = longPressTriggerTime_;
    schedule(kPressTimer, 0, [this](float dt) { longPressTimer(dt); });
}

void SmartButton::onPressStateChangedToDisabled() {
    Button::onPressStateChangedToDisabled();
    endPress();
}

void SmartButton::endPress() {
    if (savedScale_) setScale(savedScale_->x, savedScale_->y);
    savedScale_.reset();
    unschedule(kPressTimer);
}

}  // namespace quorvane
