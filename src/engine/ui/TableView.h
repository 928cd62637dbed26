#pragma once

#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfCellsInTableView(TableView& table) = 0;
    virtual Size cellSizeForTable(TableView& table) = 0;
    /// Placed by its lower-left corner. `TableView::dequeueCell` has cells to use again.
    virtual Handle<Node> tableCellAtIndex(TableView& table, int index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView& table, Node& cell) = 0;
};

/// A column of equal cells, from the top down, of which only those in view exist.
class TableView : public ScrollView, private ScrollViewDelegate {
public:
    /// The source and the delegate are borrowed, and must outlive the table.
    static Handle<TableView> create(TableViewDataSource& source, Size viewSize);
    TableView(TableViewDataSource& source, Size viewSize);

    void setDelegate(TableViewDelegate* delegate) { tableDelegate_ = delegate; }
    /// Asks the source afresh, and goes back to the top.
    void reloadData();
    /// A cell that has scrolled out of view, or else a new, empty one.
    Handle<Node> dequeueCell();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void scrollViewDidScroll(ScrollView& view) override;
    /// Of the row at that height in the container; it may lie outside the table.
    int indexAt(float y) const;
    void showCellsInView();

    TableViewDataSource& source_;
    TableViewDelegate* tableDelegate_ = nullptr;
    int cellCount_ = 0;
    float cellHeight_ = 0;
    std::map<int, Handle<Node>> cellsInView_;
    std::vector<Handle<Node>> spareCells_;
    Vec2 touchStart_;
};

}  // namespace engine
