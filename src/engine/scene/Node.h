#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Fwd.h"
#include "engine/action/Action.h"
#include "engine/input/Touch.h"

namespace engine {

struct RunningAction;

namespace anchors {
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
}  // namespace anchors

/// A member of the scene tree. y grows upwards, and a child is placed from its parent's lower-left corner.
/// Children of negative z draw behind their parent; those of equal z in the order they were added.
///
/// A node acts (actions, timers, touches) only while it is in the running scene. One taken out of the tree loses
/// its actions and timers, and lives to the end of the frame, so a callback may remove anything, itself included.
class Node : public std::enable_shared_from_this<Node> {
public:
    static Handle<Node> create();
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// How many nodes are alive in the process.
    static int liveCount();

    // The tree.

    /// Adds a child, taking it from its former parent, and hands it back: `coin = add(Sprite::create(path), at, 3)`.
    template <std::derived_from<Node> T>
    Handle<T> add(Handle<T> child, Vec2 position, int z = 0) {
        child->Node::setPosition(position);
        addChild(child, z);
        return child;
    }
    template <std::derived_from<Node> T>
    Handle<T> add(Handle<T> child, int z = 0) {
        addChild(child, z);
        return child;
    }
    void addChild(Handle<Node> child, int z = 0);
    void removeFromParent();
    void removeAllChildren();
    Node* getParent() const { return parent_; }
    /// Back to front.
    const std::vector<Handle<Node>>& getChildren() const;
    void setZOrder(int z) {
        if (parent_) parent_->childrenUnsorted_ |= z != z_;
        z_ = z;
    }
    int getZOrder() const { return z_; }
    virtual void setTag(int tag) { tag_ = tag; }
    virtual int getTag() const { return tag_; }

    // Geometry.

    void setPosition(Vec2 position) { position_ = position; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    /// The point, as a share of the content size, that stands at the position and that scaling and turning keep still.
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    Vec2 getAnchorPoint() const { return anchor_; }
    /// Puts the lower-left corner at the position, whatever the anchor.
    void setIgnoreAnchorForPosition(bool ignore) { ignoresAnchor_ = ignore; }
    virtual void setContentSize(Size size) { size_ = size; }
    Size getContentSize() const { return size_; }
    /// Of the content, unscaled.
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    virtual void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    /// In degrees, clockwise.
    void setRotation(float angle) { rotation_ = angle; }
    float getRotation() const { return rotation_; }

    /// The content's bounds in the parent's space.
    Rect getBoundingBox() const;
    Transform toParent() const;
    Transform toWorld() const;
    /// The same, from the parent's `toWorld`: children of one parent walk up to the root once between them.
    Transform toWorldUnder(const Transform& parentToWorld) const;
    /// The content's bounds on the screen, through every transform above it: the one way a part's box is taken.
    Rect screenBox() const { return toWorld().apply(Rect({}, size_)); }
    Vec2 convertToNodeSpace(Vec2 world) const { return toWorld().inverse().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return toWorld().apply(local); }
    bool containsWorldPoint(Vec2 world) const { return Rect({}, size_).contains(convertToNodeSpace(world)); }

    // Looks.

    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    /// Visible, and so is every node above it.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
    /// 0 to 255.
    void setOpacity(int opacity) { color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }
    int getOpacity() const { return color_.a; }
    /// A tint that multiplies what the node draws. Its alpha is not used.
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    Color getColor() const { return {color_.r, color_.g, color_.b}; }
    /// Whether the children's opacity, or colour, is multiplied by this node's.
    void setCascadeOpacityEnabled(bool enabled) { cascadesOpacity_ = enabled; }
    void setCascadeColorEnabled(bool enabled) { cascadesColor_ = enabled; }
    /// Hides, from sight and from touches, whatever of the children lies outside the content.
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }

    // Actions and timers.

    /// The action's first step comes with the next frame. The tag is for `stopActions`.
    void run(Action action, int tag = 0);
    void stopAllActions();
    void stopActions(int tag);
    bool hasRunningActions() const { return !actions_.empty(); }

    /// Calls `update` every frame, after the actions.
    void scheduleUpdate();
    virtual void update(float /*dt*/) {}
    /// Runs `step` every `interval` seconds (0: every frame), in place of this node's timer of that key.
    void schedule(std::string key, float interval, std::function<void(float)> step);
    void scheduleOnce(std::string key, float delay, std::function<void()> step);
    void unschedule(std::string_view key);

    /// Holds this node's own actions and timers, not its children's, until `resume`.
    void pause();
    void resume();
    bool isRunning() const { return running_; }
    bool isActing() const { return acting_; }

    // Life cycle: the node's scene comes up or is covered or left, or the node joins or leaves the running scene.
    // A parent hears of it before its children. Overriders need not call these.

    virtual void onEnter() {}
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExitTransitionDidStart() {}
    virtual void onExit() {}

    // Touches.

    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    TouchMode getTouchMode() const { return touchMode_; }
    /// True accepts the touch, so that the other three follow it to its end.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    /// The mouse wheel, turned by `notches` over a point, positive away from the player. True takes it.
    virtual bool onWheelTurned(Vec2 /*world*/, float /*notches*/) { return false; }
    /// Whether a touch that began there would go no further. The wheel stops there too, unless a node around this
    /// one takes it: a button in a list does not keep the list from scrolling.
    virtual bool stopsTouchAt(Vec2 world) const {
        return touchMode_ == TouchMode::swallow && containsWorldPoint(world);
    }

    /// Adds this node and its children to a frame.
    void visit(DrawList& list, const Transform& parentToScreen, Color inherited) const;
    /// The nodes of this tree that might take a touch at that point, back to front.
    void collectTouchable(Vec2 world, std::vector<Handle<Node>>& found);

protected:
    /// Adds what the node itself shows; `color` holds its tint and opacity.
    virtual void draw(DrawList& /*list*/, const Transform& /*toScreen*/, Color /*color*/) const {}

private:
    friend class ActionRunner;
    friend class Director;

    /// The map from this node's space into the one that `outer` maps its parent's to.
    Transform placedIn(const Transform& outer) const;
    void visitWithChildren(DrawList& list, const Transform& toScreen, Color color) const;
    void sortChildren() const;
    void enter();
    void exit();
    /// Calls a life-cycle step on this node and all below it.
    void broadcast(void (Node::*step)());
    void cleanUp();
    void leaveParent();
    void forget(const RunningAction& action);
    /// Lets go of the nodes that were removed during the frame.
    static void releaseRemoved();

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    int z_ = 0;
    Color color_;
    bool visible_ = true;
    bool acting_ = false;
    bool ignoresAnchor_ = false;
    mutable bool childrenUnsorted_ = false;
    mutable std::vector<Handle<Node>> children_;
    Node* parent_ = nullptr;
    std::uint64_t arrival_ = 0;
    bool running_ = false;
    bool paused_ = false;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    bool clipsChildren_ = false;
    bool hasTimers_ = false;
    TouchMode touchMode_ = TouchMode::none;
    int tag_ = -1;
    std::vector<std::shared_ptr<RunningAction>> actions_;
};

}  // namespace engine
