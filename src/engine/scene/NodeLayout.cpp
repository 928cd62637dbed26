/*
 * Works out where nodes lie, and walks the tree to draw it or to find what can be touched.
 * `placedIn` does the geometry for both directions: `toWorld` climbs to the root, while `visit`
 * hands each result down to the children. Both walks take children of negative z, then the node,
 * then the rest, which relies on the order from `getChildren`.
 */
#include <numbers>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

Transform Node::toParent() const {
    return placedIn({});
}

inline Transform Node::placedIn(const Transform& outer) const {
    Transform turned = outer;
    if (rotation_ != 0) [[unlikely]] {
        const float radians = rotation_ * (std::numbers::pi_v<float> / 180);
        // Clockwise with y upwards: 90 degrees turns (1, 0) into (0, -1).
        turned = outer * Transform{std::cos(radians), -std::sin(radians), std::sin(radians), std::cos(radians)};
    }
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    const Vec2 at = outer.apply(ignoresAnchor_ ? position_ + pivot : position_);
    const float a = turned.a * scale_.x, b = turned.b * scale_.x, c = turned.c * scale_.y, d = turned.d * scale_.y;
    // Shifts the result so that the pivot lands on `at`. Content of 100x50, centred at (200, 200)
    // and scaled by 2, has its pivot at (50, 25) and gets the offset (100, 150).
    return {a, b, c, d, at.x - a * pivot.x - c * pivot.y, at.y - b * pivot.x - d * pivot.y};
}

Transform Node::toWorld() const {
    return parent_ ? placedIn(parent_->toWorld()) : toParent();
}

Transform Node::toWorldUnder(const Transform& parentToWorld) const {
    return placedIn(parentToWorld);
}

Rect Node::getBoundingBox() const {
    return toParent().apply(Rect({}, size_));
}

void Node::visit(DrawList& list, const Transform& parentToScreen, Color inherited) const {
    if (!visible_) return;
    const Transform toScreen = placedIn(parentToScreen);
    const Color color = inherited == Color{} ? color_ : color_ * inherited;
    if (!children_.empty()) {
        visitWithChildren(list, toScreen, color);
    } else if (color.a != 0) {
        draw(list, toScreen, color);
    }
}

void Node::visitWithChildren(DrawList& list, const Transform& toScreen, Color color) const {
    Color passedOn = cascadesColor_ ? color : Color{};
    // Without the cascade, the opacity inherited from further up stops here as well.
    passedOn.a = cascadesOpacity_ ? color.a : Color{}.a;
    const std::uint32_t outerClip = clipsChildren_ ? list.narrowClip(toScreen.apply(Rect({}, size_))) : 0;

    const auto& children = getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z_ < 0; ++child) (*child)->visit(list, toScreen, passedOn);
    if (color.a != 0) draw(list, toScreen, color);
    for (; child != children.end(); ++child) (*child)->visit(list, toScreen, passedOn);

    if (clipsChildren_) list.restoreClip(outerClip);
}

void Node::collectTouchable(Vec2 world, std::vector<Handle<Node>>& found) {
    if (!visible_ || (clipsChildren_ && !containsWorldPoint(world))) return;
    const auto& children = getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z_ < 0; ++child) (*child)->collectTouchable(world, found);
    // The handle keeps the node alive while the touch is dealt with.
    if (touchMode_ != TouchMode::none) found.push_back(shared_from_this());
    for (; child != children.end(); ++child) (*child)->collectTouchable(world, found);
}

}  // namespace engine
