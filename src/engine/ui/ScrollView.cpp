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
/// How far a notch of the wheel moves the content in all, about as far as a short drag.
constexpr float kNotchDistance = 127;
/// The slowest that the wheel's coast goes, in points a frame, so that the last of a turn is not lost.
constexpr float kSlowestWheelStep = 1;
/// Less of a turn than this is nothing to show.
constexpr float kTurnDone = 0.01f;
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
    const float distance = kNotchDistance * notches;
    const Vec2 turn = direction_ == Direction::horizontal ? Vec2(distance, 0) : Vec2(0, -distance);
    // A flick under way goes on as far as it would have gone by itself.
    const bool flicking = coasting_ && wheelLeft_ == Vec2{};
    wheelLeft_ = wheelLeft_ + (flicking ? scrollDistance_ * (1 / (1 - kCoasting)) : Vec2{});
    scrollDistance_ = {};
    container_->stopActions(kGlideTag);

    // The content answers at once with this part's own first step, and the rest joins what is still to come, so that
    // a turn goes as far whether it comes in one notch or in many small parts.
    const Vec2 atOnce = turn * (1 - kCoasting);
    wheelLeft_ = wheelLeft_ + (turn - atOnce);
    moveContainer(getContentOffset() + atOnce);
    startCoasting();
    return true;
}

void ScrollView::startCoasting() {
    coasting_ = true;
    schedule(kCoastTimer, 0, [this](float) { coast(); });
}

void ScrollView::coast() {
    if (wheelLeft_ != Vec2{}) return coastWheel();
    const bool isPastEnd = coastBy(scrollDistance_);
    scrollDistance_ = scrollDistance_ * (isPastEnd ? kCoastingPastEnd : kCoasting);
    if (scrollDistance_.length() <= 1) finishCoasting();
}

/// Each frame takes the share of what is left that a flick's slowing takes of its speed, so that a turn coasts as a
/// flick of the same length would.
void ScrollView::coastWheel() {
    const float left = wheelLeft_.length();
    if (left < kTurnDone) return finishCoasting();
    const float step = std::min(left, std::max(left * (1 - kCoasting), kSlowestWheelStep));
    const Vec2 move = wheelLeft_ * (step / left);
    const bool isPastEnd = coastBy(move);
    // Past an end a flick loses half its speed a frame and springs back once it is slow; so does the rest of a turn.
    wheelLeft_ = (wheelLeft_ - move) * (isPastEnd ? kCoastingPastEnd / kCoasting : 1);
    const float spent = isPastEnd ? kSlowestWheelStep / (1 - kCoasting) : kTurnDone;
    if (wheelLeft_.length() <= spent) finishCoasting();
}

bool ScrollView::coastBy(Vec2 step) {
    const Vec2 offset = getContentOffset() + step;
    moveContainer(offset);
    return alongDirection(offset - withinEnds(offset)) != Vec2{};
}

void ScrollView::finishCoasting() {
    stopCoasting();
    settle();
}

void ScrollView::stopCoasting() {
    unschedule(kCoastTimer);
    coasting_ = false;
    wheelLeft_ = {};
}

void ScrollView::settle() {
    const Vec2 offset = getContentOffset();
    if (const Vec2 back = alongDirection(withinEnds(offset) - offset); back != Vec2{})
        setContentOffset(offset + back, true);
}

}  // namespace engine
