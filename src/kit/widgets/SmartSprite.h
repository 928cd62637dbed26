#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"
#include "engine/scene/Sprite.h"

namespace quorvane {

/// A picture and the part of it to show.
struct PolygonInfo {
    engine::Handle<engine::Picture> picture;
    engine::Mesh mesh;
};

/// A sprite that knows whether a point is on it. Creating one from a picture that is not there gives null.
/// Rectangles are measured from the top-left corner.
class SmartSprite : public engine::Sprite {
public:
    static engine::Handle<SmartSprite> create();
    static engine::Handle<SmartSprite> create(std::string_view filename);
    static engine::Handle<SmartSprite> create(std::string_view filename, const engine::Rect& rect);
    static engine::Handle<SmartSprite> create(const PolygonInfo& polygon);
    static engine::Handle<SmartSprite> createWithSpriteFrame(engine::Handle<engine::Picture> frame);
    static engine::Handle<SmartSprite> createWithSpriteFrameName(std::string_view name);
    static engine::Handle<SmartSprite> createWithTexture(engine::Handle<engine::Texture> texture);
    /// A `rotated` picture lies on its right side in the texture; `rect` has its upright size all the same.
    static engine::Handle<SmartSprite> createWithTexture(engine::Handle<engine::Texture> texture, engine::Rect rect,
                                                         bool rotated = false);
    using Sprite::Sprite;

    /// Whether only the polygon counts, rather than the whole bounding box.
    void setIgnoreTransparent(bool ignore) { ignoresTransparent_ = ignore; }
    /// A sprite without a parent is nowhere, and is never hit.
    bool hitTest(engine::Vec2 world) const;
    bool transparentHitTest(engine::Vec2 world) const { return hitTest(world); }
    bool isPointInTriangle(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) const {
        return engine::isPointInTriangle(p, a, b, c);
    }

private:
    bool ignoresTransparent_ = false;
};

}  // namespace quorvane
