#include "engine/ui/ScrollView.h"

#include <utility>

#include "engine/action/Actions.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 6;
constexpr float kGlideSeconds = 0.15f;
/// What is left of a flick's speed after a frame, and after one spent past an end.
constexpr float kCoasting = 0.95f, kCoastingPastEnd = 0.5f;
/// A finger that rests this long before it lifts does not flick.
constexpr float kRestSeconds = 0.1f;
/// The speed that a notch of the wheel gives, in points a frame: with the coasting, about 120 points in all.
constexpr float kNotchSpeed = 7;
constexpr int kGlideTag = -1;
constexpr const char* kCoastTimer = "(coast)";
constexpr const char* kRestTimer = "(rest)";

}  // namespace

Handle<ScrollView> ScrollView::create(Size viewSize, Handle<Node> container) {
    return std::make_shared<ScrollView>(viewSize, std::move(container));
}

ScrollView::ScrollView(Size viewSize, Handle<Node> container) {
    setIgnoreAnchorForPosition(true);
    setClipsChildren(true);
    setTouchMode(TouchMode::swallow);
    initWithViewSize(viewSize, std::move(container));
}

void ScrollView::initWithViewSize(Size viewSize, Handle<Node> container) {
    if (container_) container_->removeFromParent();
    container_ = add(container ? std::move(container) : Layer::create(), Vec2{});
    container_->setIgnoreAnchorForPosition(false);
    container_->setAnchorPoint(anchors::bottomLeft);
    Node::setContentSize(viewSize);
}

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) dragging_ = false;
}

Vec2 ScrollView::minContainerOffset() const {
    return {width() - container_->width(), height() - container_->height()};
}

Vec2 ScrollView::withinEnds(Vec2 offset) const {
    const Vec2 low = minContainerOffset(), high = maxContainerOffset();
    return {std::max(low.x, std::min(high.x, offset.x)), std::max(low.y, std::min(high.y, offset.y))};
}

Vec2 ScrollView::alongDirection(Vec2 step) const {
    return {direction_ == Direction::vertical ? 0 : step.x, direction_ == Direction::horizontal ? 0 : step.y};
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    stopMoving();
    if (!animated) return moveContainer(offset);
    container_->run(sequence(moveTo(kGlideSeconds, bounceable_ ? offset : withinEnds(offset)),
                             call([this] { moveContainer(getContentOffset()); })),
                    kGlideTag);
}

void ScrollView::moveContainer(Vec2 offset) {
    container_->setPosition(bounceable_ ? offset : withinEnds(offset));
    if (delegate_) delegate_->scrollViewDidScroll(*this);
}

void ScrollView::stopMoving() {
    container_->stopActions(kGlideTag);
    stopCoasting();
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!touchEnabled_ || !containsWorldPoint(touch.location)) return false;
    stopCoasting();
    touchPoint_ = convertToNodeSpace(touch.location);
    scrollDistance_ = {};
    dragging_ = true;
    hasMoved_ = false;
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!dragging_) return;
    const Vec2 point = convertToNodeSpace(touch.location);
    const Vec2 step = alongDirection(point - touchPoint_);
    if (!hasMoved_ && step.length() < kDragThreshold) return;
    hasMoved_ = true;
    touchPoint_ = point;
    scrollDistance_ = step;
    setContentOffset(getContentOffset() + step);
    scheduleOnce(kRestTimer, kRestSeconds, [this] { scrollDistance_ = {}; });
}

void ScrollView::onTouchEnded(const Touch&) {
    unschedule(kRestTimer);
    if (!std::exchange(dragging_, false)) return;
    if (hasMoved_) {
        startCoasting();
    } else {
        settle();
    }
}

void ScrollView::onTouchCancelled(const Touch&) {
    unschedule(kRestTimer);
    if (std::exchange(dragging_, false)) settle();
}

bool ScrollView::onWheelTurned(Vec2 world, float notches) {
    if (!touchEnabled_ || !containsWorldPoint(world)) return false;
    // While a finger holds the content, the wheel has no say.
    if (dragging_) return true;
    const float speed = kNotchSpeed * notches;
    const Vec2 push = direction_ == Direction::horizontal ? Vec2(speed, 0) : Vec2(0, -speed);
    const Vec2 gathered = coasting_ ? scrollDistance_ : Vec2{};
    container_->stopActions(kGlideTag);
    scrollDistance_ = gathered + push;
    moveContainer(getContentOffset() + push);
    startCoasting();
    return true;
}

void ScrollView::startCoasting() {
    coasting_ = true;
    schedule(kCoastTimer, 0, [this](float) { coast(); });
}

void ScrollView::coast() {
    const Vec2 offset = getContentOffset() + scrollDistance_;
    moveContainer(offset);
    const bool isPastEnd = alongDirection(offset - withinEnds(offset)) != Vec2{};
    scrollDistance_ = scrollDistance_ * (isPastEnd ? kCoastingPastEnd : kCoasting);
    if (scrollDistance_.length() > 1) return;
    stopCoasting();
    settle();
}

void ScrollView::stopCoasting() {
    unschedule(kCoastTimer);
    coasting_ = false;
}

void ScrollView::settle() {
    const Vec2 offset = getContentOffset();
    if (const Vec2 back = alongDirection(withinEnds(offset) - offset); back != Vec2{})
        setContentOffset(offset + back, true);
}

}  // namespace engine
