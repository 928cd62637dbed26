#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView& /*view*/) {}
    virtual void scrollViewDidZoom(ScrollView& /*view*/) {}
};

/// A window, placed by its lower-left corner, on a larger container that the finger drags and flicks.
/// What scrolls is added to `getContainer()`; the view's own content size is the size of the window.
/// It swallows the touches that begin inside it, after the controls in the container have had their turn.
class ScrollView : public Node {
public:
    enum class Direction { horizontal, vertical, both };

    static Handle<ScrollView> create(Size viewSize, Handle<Node> container = nullptr);
    explicit ScrollView(Size viewSize = {200, 200}, Handle<Node> container = nullptr);

    /// Replaces the container, by an empty layer if none is given.
    void initWithViewSize(Size viewSize, Handle<Node> container);
    Node& getContainer() const { return *container_; }
    void setContainerSize(Size size) { container_->setContentSize(size); }

    virtual void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    /// Whether the container may be pulled past its ends, to spring back. On at first.
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    /// A view that takes no touches leaves them to its children and to whatever is behind it.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    /// The container's position: (0, 0) shows its lower-left corner. An animated change takes 0.15 s.
    void setContentOffset(Vec2 offset, bool animated = false);
    Vec2 getContentOffset() const { return container_->getPosition(); }
    /// The offset that shows the container's upper-right corner.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {}; }
    bool isDragging() const { return dragging_; }
    /// The last step of the drag.
    Vec2 getScrollDistance() const { return scrollDistance_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    /// A notch is a short flick: the content moves at once and coasts on, faster with each notch that follows.
    /// A turn goes as far in parts of a notch, as a touchpad sends them, as in whole notches.
    /// A view that scrolls only sideways takes the wheel as a way to its left end.
    bool onWheelTurned(Vec2 world, float notches) override;
    bool stopsTouchAt(Vec2 world) const override { return touchEnabled_ && containsWorldPoint(world); }

private:
    Vec2 withinEnds(Vec2 offset) const;
    Vec2 alongDirection(Vec2 step) const;
    void moveContainer(Vec2 offset);
    void startCoasting();
    void coast();
    void coastWheel();
    /// Moves the content on by a frame's step, and tells whether that took it past an end.
    bool coastBy(Vec2 step);
    void finishCoasting();
    void stopCoasting();
    void settle();
    void stopMoving();

    Handle<Node> container_;
    ScrollViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::both;
    bool bounceable_ = true;
    bool touchEnabled_ = true;
    bool dragging_ = false;
    bool hasMoved_ = false;
    bool coasting_ = false;
    Vec2 touchPoint_;
    Vec2 scrollDistance_;
    /// How much further the wheel's turn has yet to take the content.
    Vec2 wheelLeft_;
};

}  // namespace engine
