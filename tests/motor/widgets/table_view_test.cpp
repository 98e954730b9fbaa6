/*
 * Drives a table through its public calls and through injected touches, then checks row layout,
 * drawn pixels, touch phases and scroll position. The fixture's callbacks feed two shared records,
 * a count of row renders and a list of "phase:index" texts, which the cases compare with what they
 * expect. The expected numbers follow from the table's shape: top at 200, a view 500 high, rows
 * 100 high. Time moves only when a case advances the clock, so a resting finger is an advance
 * between Began and the next phase.
 */
#include "motor/widgets/table_view.h"

#include <gtest/gtest.h>

#include "tests/motor/widgets/widget_fixture.h"

using motor::Object;
using motor::Phase;
using motor::widgets::RowPhase;
using motor::widgets::RowTouchEvent;
using motor::widgets::TableRow;
using motor::widgets::TableRowOptions;
using motor::widgets::TableView;
using motor::widgets::TableViewOptions;
namespace display = motor::display;
namespace touch = motor::touch;
using motor::clock::advance;

namespace {

const char* phaseText(RowPhase p) {
    switch (p) {
        case RowPhase::Press: return "press";
        case RowPhase::Release: return "release";
        case RowPhase::Tap: return "tap";
        case RowPhase::Cancelled: return "cancelled";
    }
    return "";
}

// A skills list as the older skills screen draws it: rows 100 high with a name each.
class Tables : public obrix_test::WidgetTest {
protected:
    // The callbacks hold this fixture, so whatever the table reports lands in the running case's
    // records. They are set before the first insertRow, which is how the inserted rows come to be
    // counted.
    TableView makeTable(int rows) {
        TableViewOptions o;
        o.id = "habilidades";
        o.top = 200;
        o.height = 500;
        o.onRowRender = [this](const TableRow& row) {
            ++renders;
            display::TextOptions t;
            t.parent = row.group;
            t.text = row.params.asString();
            t.x = 20;
            t.y = row.height / 2;
            Object label = display::newText(t);
            label.setFill(motor::Color{0, 0, 0, 1});
        };
        o.onRowTouch = [this](const RowTouchEvent& e) {
            events.push_back(std::string(phaseText(e.phase)) + ":" + std::to_string(e.row.index));
        };
        TableView t = TableView::create(o);
        for (int i = 0; i < rows; ++i) {
            TableRowOptions r;
            r.height = 100;
            r.params = "Habilidad " + std::to_string(i);
            t.insertRow(r);
        }
        return t;
    }
    // The screen y of the middle of row i while the table is at the top.
    static double rowY(int i) { return 200 + 100 * i + 50; }

    int renders = 0;
    std::vector<std::string> events;
};

TEST_F(Tables, RowsStackWithTheirSeparators) {
    TableView t = makeTable(3);
    TableRowOptions tall;
    tall.height = 300;
    t.insertRow(tall);
    ASSERT_EQ(t.rowCount(), 4);
    // Row positions are within the content and leave out the table's top: two rows of 100 put row
    // 2 at 200.
    EXPECT_DOUBLE_EQ(t.row(2).group.y(), 200);
    EXPECT_DOUBLE_EQ(t.row(3).group.y(), 300);
    EXPECT_EQ(t.row(1).params.asString(), "Habilidad 1");
    // The extent is the full content height, 3 * 100 + 300 = 600, not what is left after the 500
    // high view.
    EXPECT_DOUBLE_EQ(t.scrollView().scrollExtent(), 600);
    // Stage y 299.5 is half a unit above the row's lower edge; the scale of 4 gives the thin line
    // pixels to sample.
    EXPECT_TRUE(near(pixelAt(384, 200 + 99.5, 4), 220, 220, 220));  // the first row's separator
    EXPECT_TRUE(near(pixelAt(384, 200 + 50), 255, 255, 255));

    t.deleteRow(0);
    // Later rows move up and are renumbered: the old row 1 is now row 0, and the tall row goes
    // from 300 to 200.
    EXPECT_DOUBLE_EQ(t.row(0).group.y(), 0);
    EXPECT_EQ(t.row(0).params.asString(), "Habilidad 1");
    EXPECT_DOUBLE_EQ(t.row(2).group.y(), 200);
    t.deleteAllRows();
    EXPECT_EQ(t.rowCount(), 0);
    // Asking for a row that is not there answers one with index -1.
    EXPECT_EQ(t.row(0).index, -1);
}

TEST_F(Tables, ATouchIsATapAPressAndReleaseOrAScroll) {
    struct Case {
        const char* what;
        double holdMs;
        double dy;
        std::vector<std::string> events;
        double position;
    };
    // Together the cases bracket the limits: 150 ms is long enough to press, 10 units of travel
    // still tap, and 60 units scroll.
    const std::vector<Case> cases = {
        {"a quick touch taps", 0, 0, {"tap:1"}, 0},
        {"a resting finger presses, then releases", 150, 0, {"press:1", "release:1"}, 0},
        {"a quick drag scrolls", 0, -60, {}, -60},
        {"a pressed row that is dragged is cancelled", 150, -60, {"press:1", "cancelled:1"}, -60},
        {"ten units still taps", 0, -10, {"tap:1"}, 0},
    };
    for (const auto& c : cases) {
        // Each case gets a new engine and an empty list, because the fixture itself lives through
        // the whole loop.
        startEngine("phone");
        events.clear();
        TableView t = makeTable(10);
        touch::inject(Phase::Began, 384, rowY(1));
        advance(c.holdMs);
        if (c.dy != 0) touch::inject(Phase::Moved, 384, rowY(1) + c.dy);
        touch::inject(Phase::Ended, 384, rowY(1) + c.dy);
        EXPECT_EQ(events, c.events) << c.what;
        // The content follows the finger one to one: from y 350 to 290 the position is -60, with
        // no slack taken off.
        EXPECT_DOUBLE_EQ(t.contentPosition(), c.position) << c.what;
    }
}

TEST_F(Tables, RebuildingKeepsTheScrollPosition) {
    // The older skills screen flips a state on "press" or "tap", then rebuilds and scrolls back.
    TableView t = makeTable(10);
    t.scrollToPosition(-250);
    // Ten rows give ten renders although the view is only five rows high, so rows outside it are
    // rendered too.
    EXPECT_EQ(renders, 10);
    t.reloadData();
    EXPECT_EQ(renders, 20);
    EXPECT_DOUBLE_EQ(t.contentPosition(), -250);
    touch::tap(384, 240);  // content y 290 at -250: row 2
    EXPECT_EQ(events, (std::vector<std::string>{"tap:2"}));

    const double saved = t.contentPosition();
    // The position is read before the rows go, and set again only once there is content to scroll
    // over.
    t.deleteAllRows();
    for (int i = 0; i < 10; ++i) t.insertRow({.height = 100});
    t.scrollToPosition(saved);
    EXPECT_DOUBLE_EQ(t.contentPosition(), -250);
    // Row 9 starts at 900, but 1000 of content in a view of 500 can scroll no further than -500.
    t.scrollToIndex(9);
    EXPECT_DOUBLE_EQ(t.contentPosition(), -500);
}

TEST_F(Tables, HeadingRowsAndARemovedTableDoNothing) {
    TableViewOptions o;
    o.onRowTouch = [this](const RowTouchEvent& e) { events.push_back(phaseText(e.phase)); };
    o.onRowRender = [this](const TableRow&) { ++renders; };
    TableView t = TableView::create(o);
    t.insertRow({.height = 60, .isCategory = true});
    t.insertRow({.height = 60});
    touch::tap(384, 30);
    EXPECT_TRUE(events.empty());
    // y 90 is in the second row (60 to 120). The table goes before the press delay has passed, so
    // the advance of 200 ms shows that no late press is reported.
    touch::inject(Phase::Began, 384, 90);
    t.remove();
    advance(200);
    touch::inject(Phase::Ended, 384, 90);
    EXPECT_TRUE(events.empty());
    t.insertRow({.height = 60});
    t.reloadData();
    // The two renders are from the first two inserts; inserting and reloading after the removal
    // add none.
    EXPECT_EQ(renders, 2);
    EXPECT_EQ(t.rowCount(), 2);
    EXPECT_FALSE(TableView::find("").alive());
}

}  // namespace
