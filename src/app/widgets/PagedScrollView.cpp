/*
 * Turns the end of a drag into a page step of -1, 0 or 1 and glides the content to the page it
 * leads to. The base class does the scrolling, `pageStep` judges the gesture, `turnPage` keeps the
 * page in range and `snapPage` moves the content. Turning depends on the page count that
 * `setDirection` works out beforehand.
 */
#include "app/widgets/PagedScrollView.h"

#include "engine/base/Saturate.h"

namespace quorvane {

using namespace engine;

namespace {
/// A last step of the finger longer than this turns the page however short the drag.
constexpr float kFlickStep = 5;
}  // namespace

Handle<PagedScrollView> PagedScrollView::create(Size viewSize, Handle<Node> container) {
    return std::make_shared<PagedScrollView>(viewSize, std::move(container));
}

void PagedScrollView::setDirection(Direction direction) {
    ScrollView::setDirection(direction);
    if (direction == Direction::both) return;
    page = 0;
    touchStart = {};
    // Rounded up, so a part page counts: a container 500 wide in a view 200 wide gives ceil(2.5) =
    // 3 pages. The return above keeps a page extent of 0 out of this division.
    pageCount = saturate<int>(std::ceil(along({getContainer().width(), getContainer().height()}) / pageExtent()));
}

void PagedScrollView::snapPage() {
    if (!snapEnabled) return;
    // Later pages lie at negative offsets: page 2 of a view 200 wide is at -400.
    const float offset = -pageExtent() * static_cast<float>(page);
    setContentOffset(getDirection() == Direction::horizontal ? Vec2(offset, 0) : Vec2(0, offset), true);
}

bool PagedScrollView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    touchStart = convertToNodeSpace(touch.location);
    for (Node* layer : touchableLayers) layer->onTouchBegan(touch);
    return true;
}

void PagedScrollView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    for (Node* layer : touchableLayers) layer->onTouchMoved(touch);
}

void PagedScrollView::onTouchEnded(const Touch& touch) {
    const int step = pageStep(touch);
    ScrollView::onTouchEnded(touch);
    turnPage(step);
    for (Node* layer : touchableLayers) layer->onTouchEnded(touch);
}

void PagedScrollView::onTouchCancelled(const Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    snapPage();
    for (Node* layer : touchableLayers) layer->onTouchCancelled(touch);
}

/// A view that scrolls both ways has no pages, so everything along it measures 0.
float PagedScrollView::along(Vec2 vector) const {
    if (getDirection() == Direction::both) return 0;
    return getDirection() == Direction::horizontal ? vector.x : vector.y;
}

float PagedScrollView::pageExtent() const {
    return along({width(), height()});
}

// A flick outranks the whole drag: after 150 points to the left, a last step of 6 to the right
// still gives -1. Without a flick the drag must pass half a page, so in a view 200 wide 100 points
// give 0, and 101 to the left give 1.
int PagedScrollView::pageStep(const Touch& touch) const {
    const float lastStep = along(getScrollDistance());
    if (std::abs(lastStep) > kFlickStep) return lastStep > 0 ? -1 : 1;
    const float dragged = along(convertToNodeSpace(touch.location) - touchStart);
    if (std::abs(dragged) > pageExtent() / 2) return dragged > 0 ? -1 : 1;
    return 0;
}

// A step of 0 goes on to `snapPage` too, which takes the content back to its page after a short
// drag.
void PagedScrollView::turnPage(int step) {
    // Past the first or last page, the view's own bounce brings the content back.
    if (step != 0 && (page + step < 0 || page + step >= pageCount)) return;
    page += step;
    snapPage();
}

}  // namespace quorvane
