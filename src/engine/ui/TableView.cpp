/*
 * Keeps a scrolling column filled with cells while creating only those that the window shows. The
 * table is its own scroll delegate: each move of the container comes back through
 * `scrollViewDidScroll`, which brings the cells up to date and then passes the news to the table's
 * delegate. Cells that leave the window wait as spares, which the source may take back through
 * `dequeueCell`.
 */
#include "engine/ui/TableView.h"

#include "engine/base/Saturate.h"

namespace engine {
namespace {

/// A finger that travels further has dragged, not tapped.
constexpr float kTapReach = 10;

}  // namespace

Handle<TableView> TableView::create(TableViewDataSource& source, Size viewSize) {
    auto table = std::make_shared<TableView>(source, viewSize);
    table->reloadData();
    return table;
}

TableView::TableView(TableViewDataSource& source, Size viewSize) : ScrollView(viewSize), source_(source) {
    ScrollView::setDirection(Direction::vertical);
    ScrollView::setDelegate(this);
}

void TableView::reloadData() {
    getContainer().removeAllChildren();
    cellsInView_.clear();
    // A height of zero or less leaves the table without rows, so `indexAt` never divides by it.
    cellHeight_ = source_.cellSizeForTable(*this).height;
    cellCount_ = cellHeight_ > 0 ? source_.numberOfCellsInTableView(*this) : 0;
    setContainerSize({width(), std::max(height(), cellHeight_ * static_cast<float>(cellCount_))});
    setContentOffset(minContainerOffset());
    showCellsInView();
}

Handle<Node> TableView::dequeueCell() {
    if (spareCells_.empty()) return Node::create();
    Handle<Node> cell = std::move(spareCells_.back());
    spareCells_.pop_back();
    return cell;
}

bool TableView::onTouchBegan(const Touch& touch) {
    // Kept apart from the scroll view's own touch point, which moves along with the drag.
    touchStart_ = touch.location;
    return ScrollView::onTouchBegan(touch);
}

void TableView::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    if (!tableDelegate_ || touch.location.distance(touchStart_) > kTapReach) return;
    const auto found = cellsInView_.find(indexAt(getContainer().convertToNodeSpace(touch.location).y));
    if (found != cellsInView_.end()) tableDelegate_->tableCellTouched(*this, *found->second);
}

void TableView::scrollViewDidScroll(ScrollView& view) {
    showCellsInView();
    if (tableDelegate_) tableDelegate_->scrollViewDidScroll(view);
}

// Rows count from the top while y grows upwards: in a container 1000 high with rows of 100, y =
// 950 is row 0 and y = 0 is row 10, one past the last.
int TableView::indexAt(float y) const {
    return cellCount_ > 0 ? saturate<int>(std::floor((getContainer().height() - y) / cellHeight_)) : -1;
}

void TableView::showCellsInView() {
    const float bottom = -getContentOffset().y;
    // With that container at offset -600 and a window 400 high, the window spans y 600 to 1000,
    // which gives rows 0 to 4. An empty table gives 0 to -1, so nothing is added.
    const int first = std::max(0, indexAt(bottom + height()));
    const int last = std::min(cellCount_ - 1, indexAt(bottom));
    // Cells are released before new ones are asked for, so that the source can reuse them in the
    // same pass.
    std::erase_if(cellsInView_, [&](const auto& entry) {
        if (entry.first >= first && entry.first <= last) return false;
        entry.second->removeFromParent();
        spareCells_.push_back(entry.second);
        return true;
    });
    for (int index = first; index <= last; ++index) {
        if (cellsInView_.contains(index)) continue;
        const Vec2 corner{0, getContainer().height() - cellHeight_ * static_cast<float>(index + 1)};
        cellsInView_[index] = getContainer().add(source_.tableCellAtIndex(*this, index), corner);
    }
}

}  // namespace engine
