/*
 * Shows a picture stretched over the node's content size. That size starts as the picture's own
 * and is reset when the picture changes, so a custom size has to be set afterwards. A sprite
 * without a picture, or with an empty one, draws nothing.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"

namespace engine {

Handle<Sprite> Sprite::create(std::string_view path) {
    return create(Picture::load(path));
}

Handle<Sprite> Sprite::create(Handle<Picture> picture) {
    return std::make_shared<Sprite>(std::move(picture));
}

Handle<Sprite> Sprite::createSolid(Size size, Color color) {
    auto sprite = create(Picture::solid());
    sprite->setContentSize(size);
    sprite->setColor(color);
    // `setColor` leaves the node's alpha alone, so it is set separately.
    sprite->setOpacity(color.a);
    return sprite;
}

Sprite::Sprite(Handle<Picture> picture) : picture_(std::move(picture)) {
    setAnchorPoint(anchors::center);
    if (picture_) Node::setContentSize(picture_->size());
}

void Sprite::setPicture(std::string_view path) {
    // Naming the current path again loads nothing and keeps a custom size.
    if (!picture_ || picture_->path() != path) setPicture(Picture::load(path));
}

void Sprite::setPicture(const Handle<Picture>& picture) {
    if (picture == picture_) return;
    picture_ = picture;
    Node::setContentSize(picture ? picture->size() : Size{});
}

Mesh Sprite::getPolygon() const {
    if (!picture_ || picture_->empty()) return {};
    Mesh mesh = picture_->mesh();
    // For a picture 100 wide shown at 150, `a` is 1.5 and a vertex at x = 40 moves to 60.
    const Transform stretch{.a = width() / picture_->size().width, .d = height() / picture_->size().height};
    for (Vec2& vertex : mesh.vertices) vertex = stretch.apply(vertex);
    return mesh;
}

void Sprite::draw(DrawList& list, const Transform& toScreen, Color color) const {
    if (!picture_ || picture_->empty()) return;
    const Rect area({}, getContentSize());
    list.add(*picture_->texture(), picture_->source(), area, toScreen, color);
    if (list.keepsSightings()) [[unlikely]] {
        list.addSighting(Sighting::Kind::picture, picture_->path(), area, toScreen);
        if (const auto* held = picture_->held()) {
            const Transform stretch{.a = width() / picture_->size().width, .d = height() / picture_->size().height};
            // What a captured still holds is stretched with it, so its sightings match what is
            // drawn.
            list.addStill(*held, toScreen * stretch);
        }
    }
}

}  // namespace engine
