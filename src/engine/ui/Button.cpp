/*
 * Shows one of three pictures through a single child sprite, chosen by the press state. Setting
 * the pictures also sizes the button to the normal one and centres the sprite, then shows the
 * current state again.
 */
#include "engine/ui/Button.h"

#include "engine/render/Picture.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr int kPictureZ = -2;

Handle<Picture> loadIfNamed(std::string_view path) {
    return path.empty() ? nullptr : Picture::load(path);
}

}  // namespace

Handle<Button> Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    return std::make_shared<Button>(normal, pressed, disabled);
}

// The sprite has to exist before the pictures load, because `setPictures` places it and gives it
// its picture.
Button::Button(std::string_view normal, std::string_view pressed, std::string_view disabled)
    : renderer_(add(std::make_shared<Sprite>(), kPictureZ)) {
    setTouchEnabled(true);
    loadTextures(normal, pressed, disabled);
}

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    setPictures(loadIfNamed(normal), loadIfNamed(pressed), loadIfNamed(disabled));
}

void Button::setPictures(Handle<Picture> normal, Handle<Picture> pressed, Handle<Picture> disabled) {
    normal_ = std::move(normal);
    pressed_ = std::move(pressed);
    disabled_ = std::move(disabled);
    // The normal picture alone decides the size, so a larger pressed or disabled picture sticks
    // out evenly around the centre. Without a normal picture the size is zero.
    Node::setContentSize(normal_ ? normal_->size() : Size{});
    renderer_->setPosition(getContentSize().center());
    showPressState();
}

void Button::onPressStateChangedToNormal() {
    showPicture(normal_, 1);
}

void Button::onPressStateChangedToPressed() {
    // With the default zoom of 0.1 the sprite goes to scale 1.1. Only the sprite is scaled, so the
    // button's content size stays as it was.
    showPicture(pressed_, zooms_ && !pressed_ ? 1 + zoomScale_ : 1);
}

void Button::onPressStateChangedToDisabled() {
    showPicture(disabled_, 1);
}

void Button::showPicture(const Handle<Picture>& picture, float scale) {
    renderer_->setPicture(picture ? picture : normal_);
    // Set on every change of state, so that the zoom of a press does not outlast it.
    renderer_->setScale(scale);
}

}  // namespace engine
