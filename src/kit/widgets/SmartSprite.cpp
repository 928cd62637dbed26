/*
 * Makes sprites from files, textures, frames and polygons, and tests whether a world point is on
 * one. Factories that take a source turn it into a Picture and pass it to createWithSpriteFrame,
 * which answers a missing or empty one with null.
 */
#include "kit/widgets/SmartSprite.h"

namespace quorvane {

using namespace engine;

Handle<SmartSprite> SmartSprite::create() {
    return std::make_shared<SmartSprite>();
}

Handle<SmartSprite> SmartSprite::create(std::string_view filename) {
    return createWithSpriteFrame(Picture::load(filename));
}

Handle<SmartSprite> SmartSprite::create(std::string_view filename, const Rect& rect) {
    return createWithSpriteFrame(Picture::load(filename)->crop(rect));
}

Handle<SmartSprite> SmartSprite::create(const PolygonInfo& polygon) {
    return polygon.picture ? createWithSpriteFrame(polygon.picture->cutOut(polygon.mesh)) : nullptr;
}

Handle<SmartSprite> SmartSprite::createWithSpriteFrame(Handle<Picture> frame) {
    return frame && !frame->empty() ? std::make_shared<SmartSprite>(std::move(frame)) : nullptr;
}

Handle<SmartSprite> SmartSprite::createWithSpriteFrameName(std::string_view name) {
    return create(name);
}

Handle<SmartSprite> SmartSprite::createWithTexture(Handle<Texture> texture) {
    return createWithSpriteFrame(Picture::fromTexture(std::move(texture)));
}

Handle<SmartSprite> SmartSprite::createWithTexture(Handle<Texture> texture, Rect rect, bool rotated) {
    // An upright 30 by 50 picture covers 50 by 30 in the texture, so the sides are swapped for the
    // crop and the part is turned afterwards.
    if (rotated) std::swap(rect.size.width, rect.size.height);
    const auto part = Picture::fromTexture(std::move(texture))->crop(rect);
    return createWithSpriteFrame(rotated ? part->turnedLeft() : part);
}

bool SmartSprite::hitTest(Vec2 world) const {
    // The box is tested in the parent's space, the polygon below in the sprite's own.
    if (!getParent() || !getBoundingBox().contains(getParent()->convertToNodeSpace(world))) return false;
    return !ignoresTransparent_ || getPolygon().contains(convertToNodeSpace(world));
}

}  // namespace quorvane
