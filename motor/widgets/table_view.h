#pragma once
// A table view: a scroll view of rows stacked top to bottom, each drawn by the screen's renderer.
//
// Each row is a group in the table's content, placed at the row's top-left, with a background of
// the row's colour (width x height) and a separator line along its bottom edge; the renderer
// draws into it in row coordinates. A touch on a row gives "press" once the finger has rested
// 110 ms, then "release" when it lifts; a quicker touch gives "tap" alone. A touch that travels
// beyond the drag threshold scrolls the table instead ("cancelled" if it had pressed).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "motor/core/geometry.h"
#include "motor/core/value.h"
#include "motor/widgets/scroll_view.h"

namespace motor::widgets {

struct TableViewState;

struct TableRowOptions {
    double height = 40;
    bool isCategory = false;  // a heading row: drawn in the category colour, touches do nothing
    Color rowColorDefault{1, 1, 1, 1};
    Color rowColorOver = Color::rgb255(220, 220, 220);
    Color categoryColor = Color::rgb255(150, 160, 180, 0.8);
    Color lineColor = Color::rgb255(220, 220, 220);
    Value params{};  // whatever the renderer needs to draw this row
};

struct TableRow {
    int index = -1;  // from 0, top to bottom
    Object group{};
    double width = 0;
    double height = 0;
    bool isCategory = false;
    Value params{};
};

enum class RowPhase { Press, Release, Tap, Cancelled };

struct RowTouchEvent {
    RowPhase phase = RowPhase::Tap;
    TableRow row{};
    TouchEvent touch{};
};

struct TableViewOptions {
    Object parent{};  // null: the stage
    std::string id{};
    double left = 0;
    double top = 0;
    double width = 768;
    double height = 1024;
    bool noLines = false;
    bool hideBackground = false;
    Color backgroundColor{1, 1, 1, 1};
    std::function<void(const TableRow&)> onRowRender{};
    std::function<void(const RowTouchEvent&)> onRowTouch{};
    TouchListener listener{};  // the touches the table itself gets while it scrolls
};

// The handle is the table's scroll view group, a display object.
class TableView : public Handle<TableViewState> {
public:
    TableView() = default;
    explicit TableView(std::shared_ptr<TableViewState> state);
    static TableView create(const TableViewOptions& options);

    ScrollView scrollView() const;

    void insertRow(const TableRowOptions& row = {});
    void deleteRow(int index);
    void deleteAllRows();
    // Draws every row again through the renderer, keeping the scroll position.
    void reloadData();
    int rowCount() const;
    TableRow row(int index) const;

    double contentPosition() const;
    void scrollToPosition(double y);
    // Brings the row's top to the table's top (as far as the extent allows).
    void scrollToIndex(int index);

    static std::vector<TableView> all();
    static TableView find(const std::string& id);
};

}  // namespace motor::widgets
