/*
 * Runs a table of a hundred rows through a tap, a drag and a jump to its end, then checks which
 * rows reported a touch and how many cells were made for them.
 */
#include "engine/ui/TableView.h"

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "support/Stage.h"

namespace engine {
namespace {

struct HundredRows : TableViewDataSource, TableViewDelegate {
    int numberOfCellsInTableView(TableView&) override { return 100; }
    Size cellSizeForTable(TableView&) override { return {200, 100}; }
    Handle<Node> tableCellAtIndex(TableView& table, int index) override {
        auto cell = table.dequeueCell();
        // A cell that has not yet held a row still has a negative tag. The next line gives it its
        // row, so a reused cell is not counted again.
        cellsMade += cell->getTag() < 0;
        cell->setTag(index);
        return cell;
    }
    void tableCellTouched(TableView&, Node& cell) override { touched.push_back(cell.getTag()); }

    int cellsMade = 0;
    std::vector<int> touched;
};

TEST(TableView, ReusesItsCellsAndReportsTapsButNotDrags) {
    // Declared before the stage, so that the rows outlive the scene that holds the table.
    HundredRows rows;
    test::Stage stage;
    const auto table = stage.scene().add(TableView::create(rows, {200, 250}));
    table->setDelegate(&rows);

    stage.tap({100, 200});
    stage.drag({100, 20}, {100, 220}, 0.3f);
    stage.wait(3);
    // Offset zero puts the content's lower end at the view's lower edge: row 99 covers 0 to 100
    // and row 98 covers 100 to 200, where the tap lands.
    table->setContentOffset({});
    stage.tap({100, 150});

    EXPECT_THAT(rows.touched, testing::ElementsAre(0, 98));
    // A height of 250 can touch four rows of 100 at once, as in 25 + 100 + 100 + 25.
    EXPECT_LE(rows.cellsMade, 4);
}

}  // namespace
}  // namespace engine
